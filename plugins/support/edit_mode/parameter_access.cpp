#include <QMap>

#include "host/supports/editable/support_data.h"
#include "host/supports/editable/support_stage.h"
#include "plugins/support/edit_mode/dlp_support_op.h"

using supportbay::getSLAParam;
using supportbay::setSLAParam;

namespace orbit_kernel {
namespace {

// The two switches that the record has no field for.
constexpr char kPointGenKey[] = "cGuidePlateSupport";
constexpr char kShapeKey[] = "cConicalSupport";

/// Every field under each of its keys, so that copying a whole map carries every value across.
const char* const kParamKeys[] = {
    "RaftHeight",
    "RaftType",
    "angle",
    "bBottomDiameter",
    "bThickness",
    "bTopDiameter",
    "bbBottomShape",
    "bbRaftScale",
    "bottomBRadius",
    "bottomHeight",
    "bottomTRadius",
    "bridgecrosslength",
    "bridgestartheight",
    "cAngle",
    "cConicalSupport",
    "cGuidePlateSupport",
    "cMinSupportLength",
    "cStaggeredStartHeight",
    "density",
    "firstlayer",
    "fisthang",
    "gHeightFromPlatform",
    "gRaftType",
    "gSupportDensity",
    "gSupportDiameter",
    "gTipDiameter",
    "gTouchTipDistance",
    "gfisthang",
    "mSmallPillarShapeDiameter",
    "tConnectionLength",
    "tContactDepth",
    "tContactDiameter",
    "tContactShape",
    "tTopDiameter",
    "topContactDepth",
    "topContactRadius",
    "topContactType",
    "topLinkBRadius",
    "topLinkFallRadius",
    "topLinkLen",
    "topLinkTRadius",
    "zLiftHeight",
};

}  // namespace

void DLPSupportOp::setParam(const QString& key, const QString& value) {
    if (key == kPointGenKey) {
        m_pointGenType = value.toInt(nullptr, 10);
    } else if (key == kShapeKey) {
        m_supportShapeType = value.toInt(nullptr, 10);
        for (ModelN* model : takeSelections())
            model->supportData()->supportWrapper()->setSupportType(m_supportShapeType);
    }
    setSLAParam(m_SLAParams, key, value, this);
    updateParam(m_SLAParams);
    requestPick();
}

void DLPSupportOp::setParams(const QMap<QString, QString>& params) {
    for (auto it = params.begin(); it != params.end(); ++it) setParam(it.key(), it.value());
}

QString DLPSupportOp::getParam(const QString& key) {
    if (key == kPointGenKey) return QString::number(m_pointGenType);
    if (key == kShapeKey) return QString::number(m_supportShapeType);
    return getSLAParam(m_SLAParams, key);
}

QMap<QString, QString> DLPSupportOp::getParams() {
    QMap<QString, QString> params;
    for (const char* key : kParamKeys) params.insert(key, getParam(key));
    return params;
}

void DLPSupportOp::updateParam(const slaWrapper::SLA_Support_Params& params) {
    for (ModelN* model : takeSelections()) model->supportData()->supportWrapper()->setParams(params);
}

void DLPSupportOp::onParamChangedFuntion(const QString& key) {
    if (key == "zLiftHeight" || key == "gHeightFromPlatform") {
        onZLiftChanged();
    } else if (key == "angle" || key == "cAngle") {
        onAngleChanged(m_SLAParams.autoPointCfg.angle);
    } else if (key == "RaftType" || key == "gRaftType") {
        onPadChanged(m_SLAParams.usePad);
    }
}

}  // namespace orbit_kernel
