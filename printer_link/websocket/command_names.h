#pragma once

#include <QJsonObject>
#include <QMetaEnum>
#include <optional>

#include "printer_link/websocket/file_trans_handle.h"

// Commands and print start states travel as the names of their enumerators.
namespace wire {

using Command = ZvFileTransHandle::TRANSCMD;
using Error = ZvFileTransHandle::TRANS_ERROR;
using StartState = ZvFileTransHandle::STAET_PRINT_STATUS;

template <typename Enum>
QString nameOf(Enum value) {
    return QString::fromLatin1(QMetaEnum::fromType<Enum>().valueToKey(value));
}

/// The enumerator whose name is exactly the text in `field`.
template <typename Enum>
std::optional<Enum> named(const QJsonValue& field) {
    // Not keyToValue, which also takes scoped names and stops at a zero character.
    const QMetaEnum names = QMetaEnum::fromType<Enum>();
    const QString text = field.toString();
    for (int i = 0; i < names.keyCount(); ++i) {
        if (text == QLatin1String(names.key(i))) return static_cast<Enum>(names.value(i));
    }
    return std::nullopt;
}

inline Command commandOf(const QJsonObject& message) {
    return named<Command>(message["cmd"]).value_or(Command::TRANSCMD_NULL);
}

/// `fields` with "cmd" set in it.
inline QJsonObject message(Command command, QJsonObject fields = {}) {
    fields["cmd"] = nameOf(command);
    return fields;
}

}  // namespace wire
