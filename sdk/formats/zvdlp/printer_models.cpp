#include "sdk/formats/zvdlp/printer_models.h"

#include <algorithm>

namespace zvdlp {
namespace {

struct PrinterModel {
    std::string_view displayName;
    std::string_view machineCode;
};

constexpr PrinterModel kPrinterModels[] = {
    {"Vesta Box Mini", "VB-10"},   {"Vesta Box Mini 4K", "VB-14"},   {"Vesta Box Mini 8K", "VB-18"},
    {"Vesta Box Studio", "VB-20"}, {"Vesta Box Studio 4K", "VB-24"}, {"Vesta Box Studio 8K", "VB-28"},
    {"Vesta Box Works", "VB-30"},  {"Vesta Box Works 8K", "VB-38"},  {"Vesta Box Works 12K", "VB-3C"},
};

}  // namespace

std::string_view machineCodeOf(std::string_view displayName) {
    const auto* model = std::ranges::find(kPrinterModels, displayName, &PrinterModel::displayName);
    return model != std::end(kPrinterModels) ? model->machineCode : displayName;
}

}  // namespace zvdlp
