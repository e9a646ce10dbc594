#include "host/supports/common_setting.h"

#include <QPointer>

namespace orbit_kernel {

struct CommonSetting::Shared {
    QPointer<CommonSetting> first;
    Values values;
    Values loaded;
    Store store;
};

CommonSetting::CommonSetting(QObject* parent) : QObject(parent), m_shared(std::make_shared<Shared>()) {
    m_shared->first = this;
}

QString CommonSetting::value(const QString& key, bool original) const {
    return (original ? m_shared->loaded : m_shared->values).value(key);
}

float CommonSetting::floatParam(const QString& key, bool original) const { return value(key, original).toFloat(); }

int CommonSetting::intParam(const QString& key, bool original) const { return value(key, original).toInt(); }

void CommonSetting::setValue(const QString& key, const QString& text) {
    m_shared->values[key] = text;
    if (m_shared->first) emit m_shared->first->changed();
}

const CommonSetting::Values& CommonSetting::values() const { return m_shared->values; }

void CommonSetting::load(const Values& values) {
    m_shared->loaded = values;
    reset();
}

void CommonSetting::reset() {
    m_shared->values = m_shared->loaded;
    if (m_shared->first) emit m_shared->first->changed();
}

void CommonSetting::setStore(Store store) { m_shared->store = std::move(store); }

bool CommonSetting::saveCrypt() { return m_shared->store && m_shared->store(m_shared->values); }

CommonSetting* CommonSetting::copy() const {
    auto* twin = new CommonSetting;
    twin->m_shared = m_shared;
    return twin;
}

}  // namespace orbit_kernel
