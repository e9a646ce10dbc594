#include "host/supports/configuration_manager.h"

#include <QFileInfo>
#include <algorithm>
#include <utility>

#include "host/kernel/folders.h"
#include "host/ui/kernel_ui.h"
#include "support_api/starting_settings.h"

namespace orbit_kernel {
namespace {

constexpr double kLeastTipDistance = 0.1;  // mm; the panel goes down to 0, which the generator cannot use

QString usualSettingsPath() { return zvkernel::dataFolder() + "/ProSupport/Temp.json"; }

qel::VersionPro::SupportSettings generatorSettings(const CommonSetting& setting, float height) {
    auto settings = sp_api::startingSettings();
    const auto isOn = [&](const char* key) { return setting.floatParam(key, false) != 0; };
    const auto take = [&](auto& field, const char* key) {
        if (setting.values().contains(key)) field = setting.value(key, false).toDouble();
    };

    auto& top = settings.topSetting;
    top.touchShape.choose(isOn("tConnectedShape") ? "Sphere" : "None");
    take(top.touchDiameter, "tContactDiameter");
    take(top.touchDepth, "tContactDepth");
    take(top.upDiameter, "tTopDiameter");
    take(top.downDiameter, "gSupportDiameter");
    take(top.connectLength, "tConnectionLength");

    auto& middle = settings.middleSetting;
    take(middle.upDiameter, "mDiameter");
    take(middle.downDiameter, "mDiameter");
    take(middle.smallPillarDiameter, "mSmallPillarShapeDiameter");

    auto& bottom = settings.bottomSetting;
    bottom.touchShape.choose(isOn("bPlatformContactShape") ? "Cube" : "None");
    take(bottom.touchDiameter, "bBottomDiameter");
    take(bottom.touchThickness, "bThickness");

    auto& raft = settings.raftSetting;
    raft.raftShape.choose(isOn("gRaftType") && isOn("bbBottomShape") ? "Skate" : "None");
    take(raft.thickness, "bbThickness");
    take(raft.areaRatio, "bbRaftScale");

    auto& general = settings.generalSetting;
    take(general.autoSupportAngle, "cAngle");
    take(general.touchTipDistance, "gTouchTipDistance");
    general.touchTipDistance = std::max<double>(general.touchTipDistance, kLeastTipDistance);
    general.zLiftHeightInSupportMode = height;
    take(general.maximalSupportCrossSpacingXY, "cMinSupportLength");
    take(general.supportConnMinHeight, "cStaggeredStartHeight");
    return settings;
}

}  // namespace

ConfigurationManager::ConfigurationManager() : m_settingsPath(usualSettingsPath()) {
    connect(&m_setting, &CommonSetting::changed, this, &ConfigurationManager::keepFileCurrent);
    connect(this, &ConfigurationManager::heightChanged, this, &ConfigurationManager::keepFileCurrent);
}

void ConfigurationManager::createSupportData(const QString& printerName) {
    emit printerRequested(printerName);
    writeSettingsFile();
}

void ConfigurationManager::setHeightFromPlatform(float height) {
    height = std::max(0.0f, height);
    if (std::exchange(m_height, height) != height) emit heightChanged();
}

bool ConfigurationManager::writeSettingsFile() {
    try {
        generatorSettings(m_setting, m_height).saveSupportSeting2Json(QFile::encodeName(m_settingsPath).toStdString());
        m_fileInUse = true;
    } catch (const std::exception&) {
        m_fileInUse = false;  // or every further edit would repeat the message
        showMessage(tr("The support settings could not be written to \"%1\".").arg(m_settingsPath));
    }
    return m_fileInUse;
}

void ConfigurationManager::keepFileCurrent() {
    if (m_fileInUse) writeSettingsFile();
}

}  // namespace orbit_kernel
