#pragma once

#include <QByteArray>
#include <QString>
#include <ostream>
#include <random>

#include "tests/kit/temp_folder.h"

/// Lets GoogleTest show texts.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace kit {

inline constexpr int kMiB = 1 << 20;

inline QByteArray randomBytes(int size, unsigned seed = 1) {
    std::minstd_rand random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& byte : bytes) byte = static_cast<char>(random() >> 8);
    return bytes;
}

/// Writes a file into the folder and returns its path.
inline QString fileIn(const TempFolder& folder, const std::string& name, const QByteArray& bytes) {
    writeFile(folder / name, bytes.toStdString());
    return QString::fromStdString(folder / name);
}

inline bool holds(const TempFolder& folder, const std::string& name, const QByteArray& bytes) {
    return std::filesystem::exists(folder / name) && readFile(folder / name) == bytes.toStdString();
}

}  // namespace kit
