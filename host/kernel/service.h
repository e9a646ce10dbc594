#pragma once

#include <QtGlobal>

namespace zvkernel {

/// Base of the host objects that exist once. The context owns them; `T::instance()` finds them from anywhere.
template <class T>
class Service {
public:
    static T& instance() {
        if (!s_instance) qFatal("%s: the service does not exist", Q_FUNC_INFO);
        return *static_cast<T*>(s_instance);
    }

    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

protected:
    Service() { s_instance = this; }
    ~Service() { s_instance = nullptr; }

private:
    static inline Service* s_instance = nullptr;
};

}  // namespace zvkernel
