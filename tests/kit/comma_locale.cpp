#include "tests/kit/comma_locale.h"

#include <clocale>
#include <cstdlib>
#include <stdexcept>

#include "tests/kit/temp_folder.h"

namespace kit {
namespace {

/// Build machines often have no locale but "C", so we compile the least one that will do.
bool useCompiledLocale() {
    const TempFolder folder;
    writeFile(folder / "source", "LC_NUMERIC\ndecimal_point \",\"\nthousands_sep \"\"\ngrouping -1\nEND LC_NUMERIC\n");
    writeFile(folder / "charmap", "<code_set_name> ASCII\nCHARMAP\n<U002C> \\x2c\nEND CHARMAP\n");
    const std::string command = "cd '" + folder.path() + "' && localedef -c --quiet -f charmap -i source ./comma";
    if (std::system(command.c_str()) == -1) return false;  // its own status only complains of the missing categories

    setenv("LOCPATH", folder.path().c_str(), /*overwrite=*/1);
    const bool loaded = std::setlocale(LC_NUMERIC, "comma") != nullptr;
    unsetenv("LOCPATH");
    return loaded;
}

}  // namespace

CommaLocale::CommaLocale() : earlier(std::setlocale(LC_NUMERIC, nullptr)) {
    const bool switched = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") || useCompiledLocale();
    if (!switched || *std::localeconv()->decimal_point != ',') throw std::runtime_error("no decimal-comma locale");
}

CommaLocale::~CommaLocale() { std::setlocale(LC_NUMERIC, earlier.c_str()); }

}  // namespace kit
