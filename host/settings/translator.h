#pragma once

#include <QTranslator>
#include <QVariantList>

#include "host/kernel/service.h"

namespace orbit_kernel {

/// "Translator": installs the stored language, or else the system's, and switches it.
class Translator : public QObject, public zvkernel::Service<Translator> {
    Q_OBJECT
    /// One {code, name} for each language; the name is the language's own.
    Q_PROPERTY(QVariantList subLans READ subLans CONSTANT)
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)

public:
    Translator();

    QVariantList subLans() const;
    QString language() const { return m_language; }
    void setLanguage(const QString& code);

signals:
    void languageChanged();

private:
    void install(const QString& code);

    QTranslator m_english;  // fills the gaps of the chosen language
    QTranslator m_chosen;
    QTranslator m_qt;  // Qt's own texts, such as those of the file dialogs
    QString m_language;
};

}  // namespace orbit_kernel
