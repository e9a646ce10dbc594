#pragma once

#include <QStringList>

#include "host/scene/model_n.h"

namespace orbit_kernel {

/// Brings STL files into the scene, and is the receiver of the question about models that do not fit.
class ModelLoader : public QObject {
    Q_OBJECT

public:
    /// Reads the files in one job and adds them in one undo step. Those that cannot be read are named in a message.
    void load(const QStringList& paths);

    /// The answers for the models that wait: scale them to fit, take them as they are, or drop them.
    Q_INVOKABLE void adaptTempModels();
    Q_INVOKABLE void ignoreTempModels();
    Q_INVOKABLE void clearTempModels();

private:
    void admit(const std::vector<zvkernel::ModelNDataPtr>& loaded);

    std::vector<ModelNPtr> m_tempModels;
};

}  // namespace orbit_kernel
