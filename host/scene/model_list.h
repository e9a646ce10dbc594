#pragma once

#include <QAbstractListModel>

#include "host/kernel/service.h"
#include "host/scene/model_n.h"

namespace orbit_kernel {

/// "ModelListModel": a row for each model of the scene, with the roles `name`, `selected`, `opaque` and `shown`.
class ModelListModel : public QAbstractListModel, public zvkernel::Service<ModelListModel> {
    Q_OBJECT

public:
    ModelListModel();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    void followScene();

    std::vector<ModelNPtr> m_rows;
};

/// "ModelListController": what clicks in the list do. Rows are marked first, and `selects` makes them the selection.
class ModelListController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isSelectAll READ isSelectAll NOTIFY selectionChanged)

public:
    ModelListController();

    bool isSelectAll() const;
    Q_INVOKABLE void selectAll(bool all);

    Q_INVOKABLE void markOnly(int row);
    Q_INVOKABLE void toggleMark(int row);
    /// From the row last given to `markOnly`.
    Q_INVOKABLE void markRangeTo(int row);
    Q_INVOKABLE void selects();

    Q_INVOKABLE void modelTransparent(int row, bool opaque);
    Q_INVOKABLE void modelHide(int row, bool visible);

signals:
    void selectionChanged();

private:
    QList<int> m_marked;
    int m_anchor = 0;
};

}  // namespace orbit_kernel
