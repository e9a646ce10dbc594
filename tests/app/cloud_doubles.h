#pragma once

#include <QObject>
#include <QStringList>

/// What the preferences ask of the printer controller. In C++, because QML cannot declare properties that begin with a
/// capital.
class PrinterDouble : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList PrinterDisplaylist MEMBER printers CONSTANT)
    Q_PROPERTY(QStringList ProfilesDisplaylist MEMBER profiles CONSTANT)

public:
    Q_INVOKABLE void PrinterDisplaychanged(const QString& name) { calls << name; }
    Q_INVOKABLE void JsonSelectProfilesClear() { calls << "clear"; }
    Q_INVOKABLE void addJsonSelectProfiles(const QString& name) { calls << name; }
    Q_INVOKABLE void exportJsonProfiles() { calls << "export"; }

    QStringList printers{"Small", "Large"};
    QStringList profiles{"Clear", "Grey", "Tough"};
    QStringList calls;
};

/// A cloud that always has newer resin profiles.
class ResinServiceDouble : public QObject {
    Q_OBJECT

public:
    Q_INVOKABLE void CheckPrinterResinUpdatable() { emit canUpdateProfile(); }
    Q_INVOKABLE void syncPrinterProfile() { emit savesecuss(); }

signals:
    void profileIsLatest();
    void savesecuss();
    void canUpdateProfile();
};
