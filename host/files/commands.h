#pragma once

#include "host/kernel/service.h"
#include "host/scene/model_n.h"

namespace orbit_kernel {

/// "Command": the menu entries that belong to no other object.
class Commands : public QObject, public zvkernel::Service<Commands> {
    Q_OBJECT

public:
    /// Saves the selected models, or all when none is selected, as they stand: in one STL file, or in one each.
    Q_INVOKABLE void saveSelectionInOne();
    Q_INVOKABLE void saveSelections();

    /// The same without the question where. Files that are in `folder` already are kept: the new ones get a number.
    void saveInOne(const QString& path);
    void saveEach(const QString& folder);

    Q_INVOKABLE void openLogFolder() const;
    Q_INVOKABLE void openCourseFolder() const;
    Q_INVOKABLE void openFeedbackWeb() const;

signals:
    /// With the file's or the folder's path.
    void saveSuccess(const QString& fileName);

private:
    void announce(const QString& path);
};

/// A model's name without ".stl", made safe as the name of a file.
QString fileStemOf(const QString& modelName);

}  // namespace orbit_kernel
