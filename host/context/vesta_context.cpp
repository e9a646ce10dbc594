#include "host/context/vesta_context.h"

#include <QDebug>
#include <QQmlContext>
#include <QQmlEngine>

#include "host/cloud/cloud_services.h"
#include "host/files/commands.h"
#include "host/files/io_manager.h"
#include "host/files/model_history.h"
#include "host/files/standard_models.h"
#include "host/jobs/job_executor.h"
#include "host/kernel/object_registry.h"
#include "host/kernel/undo_proxy.h"
#include "host/network/device_models.h"
#include "host/network/printer_network.h"
#include "host/printers/printer_controller.h"
#include "host/printers/support_config_controller.h"
#include "host/project/project.h"
#include "host/render/frame_pacer.h"
#include "host/render/scene_input_item.h"
#include "host/render/scene_root.h"
#include "host/render/view_cube.h"
#include "host/scene/info_provider.h"
#include "host/scene/layer_range.h"
#include "host/scene/model_list.h"
#include "host/scene/model_selector.h"
#include "host/scene/space_manager.h"
#include "host/settings/build_info.h"
#include "host/settings/file_cache_system.h"
#include "host/settings/preferences.h"
#include "host/settings/translator.h"
#include "host/slicing/slice_flow.h"
#include "host/supports/configuration_manager.h"
#include "host/supports/editable/delete_question.h"
#include "host/supports/editable/support_stage.h"
#include "host/tools/distance_tool.h"
#include "host/tools/layout_tool.h"
#include "host/tools/model_edit_tools.h"
#include "host/tools/placement_tools.h"
#include "host/ui/device_util.h"
#include "host/ui/kernel_ui.h"
#include "host/ui/key_names.h"
#include "host/ui/tool_tips.h"
#include "host/view/camera_controller.h"
#include "host/view/scene_input.h"
#include "host/view/visual_scene.h"

namespace orbit_kernel {
namespace {

void registerViewTypes() {
    constexpr char kModule[] = "com.zvsw.RidodOvezad3A";
    qmlRegisterType<SceneInputItem>(kModule, 1, 0, "SceneInputItem");
    qmlRegisterType<FramePacer>(kModule, 1, 0, "FramePacer");
    qmlRegisterType<SceneRoot>(kModule, 1, 0, "SceneRoot");
    qmlRegisterType<ViewCube>(kModule, 1, 0, "ViewCube");
    qmlRegisterUncreatableMetaObject(device_state::staticMetaObject, kModule, 1, 0, "TransAndPrintState", {});
    qmlRegisterType(QUrl("qrc:/kernel/view/QuickScene3DWrapper.qml"), kModule, 1, 0, "QuickScene3DWrapper");
}

}  // namespace

VestaContext* gContext = nullptr;

template <class Object>
Object& VestaContext::add(const QString& name) {
    auto* object = new Object;
    m_objects.emplace_back(object);
    registerObject(name, object);
    return *object;
}

template <class Object>
Object& VestaContext::addGlobal(const QString& name) {
    m_globals << name;
    return add<Object>(name);
}

VestaContext::VestaContext() {
    gContext = this;

    // The kernel and the settings
    add<Translator>("Translator");
    add<BuildInfo>("BuildInfo");
    add<Preferences>("Preferences");
    add<FileCacheSystem>("FileCacheSystem");
    add<KernelUI>("KernelUI");
    addGlobal<zvkernel::UndoProxy>("zvkernel_undo");
    addGlobal<zvkernel::DeviceUtil>("zvkernel_device_util");
    addGlobal<zvkernel::CloudServices>("zvkernel_zvcloud");
    addGlobal<ToolTips>("TipTextObject");
    addGlobal<KeyNames>("KeyNames");
    connect(&addGlobal<zvkernel::JobExecutor>("zvkernel_job_executor"), &zvkernel::JobExecutor::jobFailed, showMessage);

    // The scene and its view
    zvkernel::setUndoStack(add<SpaceManager>("SpaceManager").undoStack());
    add<ModelSelector>("ModelSelector");
    add<ConfigurationManager>("ConfigurationManager");
    add<ModelListModel>("ModelListModel");
    add<ModelListController>("ModelListController");
    add<LayerRange>("Command.ZsliderProvider");
    add<InfoProvider>("Command.InfoProvider");
    add<CameraController>("CameraController");
    registerObject("Command.viewShow", &add<VisualScene>("VisualScene"));
    add<SupportStage>("SupportStage");
    add<SceneInput>("SceneInput");
    add<DeleteQuestion>("Command.SupportFlow");

    // Files
    addGlobal<zvkernel::IoManager>("zvkernel_io_manager");
    add<Commands>("Command");
    add<StandardModels>("actionModel");
    add<ModelHistory>("Command.historyModelsCmd");

    // Printing
    registerObject("PrinterController.SlicerPara", &add<PrinterController>("PrinterController").slicerPara());
    connect(this, &VestaContext::windowReady, &add<SupportConfigController>("SupportConfigController"),
            &SupportConfigController::loadProfiles);
    add<Project>("Project");
    add<SliceFlow>("SliceFlow");
    add<PrinterNetwork>("PrinterNetwork");
    addGlobal<TransferModel>("cwModel");
    addGlobal<NetModel>("cNetModel");
    addGlobal<PrintControlModel>("qPrintParam");

    // Tools
    add<MoveTool>("Command.MovePanel");
    add<RotateTool>("Command.RotatePanel");
    add<ScaleTool>("Command.ScalePanel");
    add<MirrorTool>("Command.MirrorPanel");
    add<CloneTool>("Command.ClonePanel");
    add<LayoutTool>("Command.LayoutPanel");
    add<DistanceTool>("Command.DistancePanel");
    add<HollowTool>("Command.HollowPanel");
    add<DrillTool>("Command.DrillPanel");
    add<HoneycombTool>("Command.HoneycombPanel");
    add<SplitTool>("Command.SplitPanel");
    add<LetterTool>("Command.LetterPanel");
    add<BaseCommand>("Command.pedestalCmd");
    add<RepairCommand>("Command.Repair");
}

VestaContext::~VestaContext() {
    VestaContext::shutDown();
    while (!m_objects.empty()) m_objects.pop_back();
    gContext = nullptr;
}

void VestaContext::exposeTo(QQmlEngine& engine) {
    [[maybe_unused]] static const bool registered = (registerViewTypes(), true);

    QQmlContext* context = engine.rootContext();
    context->setContextProperty("VestaContext", this);
    context->setContextProperty("screenScaleFactor", zvkernel::DeviceUtil::screenScaleFactor());
    context->setContextProperty("screenRatio", zvkernel::DeviceUtil::screenRatio());
    for (const QString& name : m_globals) context->setContextProperty(name, obj(name));
    connect(&Translator::instance(), &Translator::languageChanged, &engine, &QQmlEngine::retranslate,
            Qt::QueuedConnection);
}

void VestaContext::shutDown() { zvkernel::JobExecutor::instance().shutDown(); }

QObject* VestaContext::obj(const QString& name) const { return registeredObject(name); }

void VestaContext::splashLoaded() {
    qDebug().noquote() << BuildInfo::instance().softwareName << BuildInfo::instance().softwareVersion << "is starting";
}

void VestaContext::setGlItem(QObject* item) {
    CameraController::instance().setViewport(qobject_cast<QQuickItem*>(item)->size());
}

void VestaContext::invokeFromQmlWindow() { emit windowReady(); }

void VestaContext::splashHided() { getKernelUI()->callWindow("requestActivate"); }

void VestaContext::processCommandLine() {
    QStringList files;
    for (const QString& argument : QCoreApplication::arguments().mid(1)) {
        if (!argument.startsWith("--")) files << argument;
    }
    zvkernel::IoManager::instance().open(files);
}

zvkernel::AppModule* createVestaContext() { return new VestaContext; }

}  // namespace orbit_kernel
