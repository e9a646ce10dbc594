#pragma once

#include <QObject>

namespace viewkit_3d {

/// Something in the scene that the user can select.
class Pickable : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    bool selected() const { return m_selected; }

    /// For the selector, which tells everybody else.
    void setSelected(bool selected) { m_selected = selected; }

private:
    bool m_selected = false;
};

/// Observes the selection.
class SelectorTracer {
public:
    virtual ~SelectorTracer() = default;

    /// Once after each change, when `selectChanged` has been called for all that it touched.
    virtual void onSelectionsChanged() = 0;
    virtual void selectChanged(Pickable* pickable) = 0;
};

}  // namespace viewkit_3d
