#include "host/ui/key_names.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QStringList>
#include <QtGlobal>

namespace orbit_kernel {
namespace {

// Qt names keys in the context "QShortcut", which our translation sheets fill; listing the names our shortcuts use
// keeps them in the sheets. The modifiers stand in the order of Qt's own names.
constexpr struct {
    Qt::KeyboardModifier modifier;
    const char* name;
} kModifiers[] = {
    {Qt::ControlModifier, QT_TRANSLATE_NOOP("QShortcut", "Ctrl")},
    {Qt::AltModifier, QT_TRANSLATE_NOOP("QShortcut", "Alt")},
    {Qt::ShiftModifier, QT_TRANSLATE_NOOP("QShortcut", "Shift")},
};

[[maybe_unused]] constexpr const char* kKeys[] = {QT_TRANSLATE_NOOP("QShortcut", "Del"),
                                                  QT_TRANSLATE_NOOP("QShortcut", "Home")};

QString combination(int code, const QString& joint) {
    QStringList parts;
    for (const auto& [modifier, name] : kModifiers) {
        if (code & modifier) parts << QCoreApplication::translate("QShortcut", name);
        code &= ~static_cast<int>(modifier);
    }
    // The key with any other modifier, named by Qt in the same context.
    parts << QKeySequence(code).toString(QKeySequence::NativeText);
    return parts.join(joint);
}

}  // namespace

QString KeyNames::shown(const QString& keys, bool spaced) const {
    const QString joint = spaced ? " + " : "+";
    QStringList alternatives;
    for (const QString& alternative : keys.split('/')) {
        const QKeySequence sequence(alternative.trimmed(), QKeySequence::PortableText);
        if (sequence.isEmpty() || sequence[0] == Qt::Key_unknown) return keys;
        QStringList chords;
        for (int chord = 0; chord < sequence.count(); ++chord) chords << combination(sequence[chord], joint);
        alternatives << chords.join(", ");
    }
    return alternatives.join(spaced ? " / " : "/");
}

}  // namespace orbit_kernel
