#pragma once

#include <QMap>
#include <QObject>
#include <functional>
#include <memory>

namespace orbit_kernel {

/// A record of texts under keys. A missing key, or a text that is no number, reads as 0 or as an empty text.
/// With `original`, a getter answers what the record was loaded with.
class CommonSetting : public QObject {
    Q_OBJECT

public:
    using Values = QMap<QString, QString>;

    explicit CommonSetting(QObject* parent = nullptr);

    QString value(const QString& key, bool original) const;
    float floatParam(const QString& key, bool original) const;
    int intParam(const QString& key, bool original) const;
    void setValue(const QString& key, const QString& text);

    const Values& values() const;
    void load(const Values& values);
    /// Back to what was loaded.
    void reset();

    /// What keeps the values beyond the program: it answers whether they are kept. Each copy shares it.
    using Store = std::function<bool(const Values&)>;
    void setStore(Store store);
    /// Hands the values to the store, at once. False when that failed, or when the record has no store.
    bool saveCrypt();

    /// A second handle on the same values, without a parent. The caller owns it.
    CommonSetting* copy() const;

signals:
    /// From the first record, whichever of its copies was used.
    void changed();

private:
    struct Shared;

    std::shared_ptr<Shared> m_shared;
};

}  // namespace orbit_kernel
