#include "host/settings/translator.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>

#include "host/settings/durable_settings.h"

namespace orbit_kernel {
namespace {

constexpr char kSettingsKey[] = "Preferences/language";

struct Language {
    const char* code;
    const char* name;
};

constexpr Language kLanguages[] = {
    {"en", "English"},    {"de", "Deutsch"}, {"es", "Español"},   {"fr", "Français"},    {"it", "Italiano"},
    {"nl", "Nederlands"}, {"pl", "Polski"},  {"pt", "Português"}, {"tr", "Türkçe"},      {"ru", "Русский"},
    {"ar", "العربية"},    {"ja", "日本語"},  {"ko", "한국어"},    {"zh_CN", "简体中文"}, {"zh_TW", "繁體中文"},
};

QString nearestLanguage(const QString& locale) {
    for (const Language& language : kLanguages) {
        if (locale.startsWith(language.code)) return language.code;
    }
    return "en";
}

}  // namespace

Translator::Translator() {
    m_english.load(":/translations/en.qm");
    QCoreApplication::installTranslator(&m_english);
    install(nearestLanguage(QSettings().value(kSettingsKey, QLocale::system().name()).toString()));
}

QVariantList Translator::subLans() const {
    QVariantList entries;
    for (const Language& language : kLanguages)
        entries << QVariantMap{{"code", language.code}, {"name", language.name}};
    return entries;
}

void Translator::setLanguage(const QString& code) {
    if (code == m_language) return;
    install(nearestLanguage(code));
    DurableSettings().setValue(kSettingsKey, m_language);
    emit languageChanged();
}

void Translator::install(const QString& code) {
    m_language = code;
    QCoreApplication::removeTranslator(&m_chosen);
    QCoreApplication::removeTranslator(&m_qt);
    // The one installed last is asked first: the sheets of the program name some of Qt's texts, such as keys, in
    // their own way.
    if (m_qt.load(QLocale(code), "qt", "_", QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_qt);
    if (m_chosen.load(":/translations/" + code + ".qm")) QCoreApplication::installTranslator(&m_chosen);
    // The window mirrors for a language written from right to left.
    QGuiApplication::setLayoutDirection(QLocale(code).textDirection());
}

}  // namespace orbit_kernel
