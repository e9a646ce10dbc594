#include "plugins/support/parameters/support_para.h"

#include "host/supports/common_setting.h"
#include "plugins/support/edit_mode/dlp_support_op.h"

namespace supportbay {

namespace {

QString numberText(float value) { return QString::number(value, 'g', 6); }

}  // namespace

void SupportPara::bindSetting(orbit_kernel::CommonSetting* setting) {
    m_setting = setting;
    refreshDatas();
}

void SupportPara::refreshDatas() {
    emit gHeightFromPlatformChanged();
    emit gSupportDensityChanged();
    emit gTipDiameterChanged();
    emit gSupportDiameterChanged();
    emit cMinSupportLengthChanged();
    emit cStaggeredStartHeightChanged();
    emit cAngleChanged();
    emit cConicalSupportChanged();
    emit cGuidePlateSupportChanged();
    emit tSupportParaChanged();
    emit tContactShapeChanged();
    emit tContactDiameterChanged();
    emit tContactDepthChanged();
    emit tConnectedShapeChanged();
    emit tTopDiameterChanged();
    emit tBottomDiameterChanged();
    emit tConnectionLengthChanged();
    emit mContactShapChanged();
    emit mDiameterChanged();
    emit mSmallPillarShapeChanged();
    emit mSmallPillarShapeDiameterChanged();
    emit bPlatformContactShapeChanged();
    emit bTopDiameterChanged();
    emit bBottomDiameterChanged();
    emit bThicknessChanged();
    emit bbBottomShapeChanged();
    emit bbThicknessChanged();
    emit bbRaftScaleChanged();
    emit gRaftTypeChanged();
    emit gfisthangChanged();
    emit gTouchTipDistanceChanged();
}

void SupportPara::push(const QString& key, const QString& text) const {
    if (auto* mode = dynamic_cast<orbit_kernel::DLPSupportOp*>(m_editMode)) mode->setParam(key, text);
}

void SupportPara::store(const char* key, const QString& text) {
    m_setting->setValue(key, text);
    m_setting->saveCrypt();
}

float SupportPara::readFloat(const char* key, float& cache) {
    cache = m_setting->floatParam(key, false);
    push(key, numberText(cache));
    return cache;
}

bool SupportPara::writeFloat(const char* key, float value, float& cache) {
    // Compared with the record, since another property of the same key or a new record may have changed it.
    if (qFuzzyCompare(m_setting->floatParam(key, false), value)) return false;
    cache = value;
    store(key, numberText(value));
    return true;
}

int SupportPara::readInt(const char* key, int& cache, bool truncated) {
    cache = truncated ? int(m_setting->floatParam(key, false)) : m_setting->intParam(key, false);
    push(key, QString::number(cache));
    return cache;
}

bool SupportPara::writeInt(const char* key, int value, int& cache, bool truncated) {
    const int stored = truncated ? int(m_setting->floatParam(key, false)) : m_setting->intParam(key, false);
    if (stored == value) return false;
    cache = value;
    store(key, QString::number(value));
    return true;
}

bool SupportPara::readBool(const char* key, bool& cache) {
    cache = m_setting->intParam(key, false) != 0;
    push(key, cache ? "1" : "0");
    return cache;
}

bool SupportPara::writeBool(const char* key, bool value, bool& cache) {
    if ((m_setting->intParam(key, false) != 0) == value) return false;
    cache = value;
    store(key, value ? "1" : "0");
    return true;
}

QString SupportPara::readText(const char* key, QString& cache) {
    cache = m_setting->value(key, false);
    push(key, cache);
    return cache;
}

bool SupportPara::writeText(const char* key, const QString& value, QString& cache) {
    if (m_setting->value(key, false) == value) return false;
    cache = value;
    store(key, value);
    return true;
}

float SupportPara::gHeightFromPlatform() { return m_gHeightFromPlatform; }

void SupportPara::setGHeightFromPlatform(float value) {
    if (qFuzzyCompare(m_gHeightFromPlatform, value)) return;
    m_gHeightFromPlatform = value;
    push("gHeightFromPlatform", numberText(value));
    m_setting->setValue("gHeightFromPlatform", numberText(value));
}

void SupportPara::seedGHeightFromPlatform(float value) {
    m_gHeightFromPlatform = value;
    push("gHeightFromPlatform", numberText(value));
}

float SupportPara::gSupportDensity() { return readFloat("gSupportDensity", m_gSupportDensity); }

void SupportPara::setGSupportDensity(float value) {
    if (writeFloat("gSupportDensity", value, m_gSupportDensity)) emit gSupportDensityChanged();
}

float SupportPara::gTipDiameter() { return readFloat("gTipDiameter", m_gTipDiameter); }

void SupportPara::setGTipDiameter(float value) {
    if (writeFloat("gTipDiameter", value, m_gTipDiameter)) emit gTipDiameterChanged();
}

float SupportPara::gSupportDiameter() { return readFloat("gSupportDiameter", m_gSupportDiameter); }

void SupportPara::setGSupportDiameter(float value) {
    if (writeFloat("gSupportDiameter", value, m_gSupportDiameter)) emit gSupportDiameterChanged();
}

float SupportPara::cMinSupportLength() { return readFloat("cMinSupportLength", m_cMinSupportLength); }

void SupportPara::setCMinSupportLength(float value) {
    if (writeFloat("cMinSupportLength", value, m_cMinSupportLength)) emit cMinSupportLengthChanged();
}

float SupportPara::cStaggeredStartHeight() { return readFloat("cStaggeredStartHeight", m_cStaggeredStartHeight); }

void SupportPara::setCStaggeredStartHeight(float value) {
    if (writeFloat("cStaggeredStartHeight", value, m_cStaggeredStartHeight)) emit cStaggeredStartHeightChanged();
}

float SupportPara::cAngle() { return readFloat("cAngle", m_cAngle); }

void SupportPara::setCAngle(float value) {
    if (writeFloat("cAngle", value, m_cAngle)) emit cAngleChanged();
}

bool SupportPara::cConicalSupport() { return readBool("cConicalSupport", m_cConicalSupport); }

void SupportPara::setCConicalSupport(bool value) {
    if (writeBool("cConicalSupport", value, m_cConicalSupport)) emit cConicalSupportChanged();
}

bool SupportPara::cGuidePlateSupport() { return readBool("cGuidePlateSupport", m_cGuidePlateSupport); }

void SupportPara::setCGuidePlateSupport(bool value) {
    if (writeBool("cGuidePlateSupport", value, m_cGuidePlateSupport)) emit cGuidePlateSupportChanged();
}

bool SupportPara::gRaftType() { return readBool("gRaftType", m_gRaftType); }

void SupportPara::setGRaftType(bool value) {
    if (writeBool("gRaftType", value, m_gRaftType)) emit gRaftTypeChanged();
}

bool SupportPara::gfisthang() { return readBool("gfisthang", m_gfisthang); }

void SupportPara::setGfisthang(bool value) {
    if (writeBool("gfisthang", value, m_gfisthang)) emit gfisthangChanged();
}

float SupportPara::gTouchTipDistance() { return readFloat("gTouchTipDistance", m_gTouchTipDistance); }

void SupportPara::setGTouchTipDistance(float value) {
    if (writeFloat("gTouchTipDistance", value, m_gTouchTipDistance)) emit gTouchTipDistanceChanged();
}

int SupportPara::tContactShape() { return readInt("tContactShape", m_tContactShape, /*truncated=*/false); }

void SupportPara::setTContactShape(int value) {
    if (writeInt("tContactShape", value, m_tContactShape, /*truncated=*/false)) emit tContactShapeChanged();
}

float SupportPara::tContactDiameter() { return readFloat("tContactDiameter", m_tContactDiameter); }

void SupportPara::setTContactDiameter(float value) {
    if (writeFloat("tContactDiameter", value, m_tContactDiameter)) emit tContactDiameterChanged();
}

float SupportPara::tContactDepth() { return readFloat("tContactDepth", m_tContactDepth); }

void SupportPara::setTContactDepth(float value) {
    if (writeFloat("tContactDepth", value, m_tContactDepth)) emit tContactDepthChanged();
}

int SupportPara::tConnectedShape() { return readInt("tConnectedShape", m_tConnectedShape, /*truncated=*/true); }

void SupportPara::setTConnectedShape(int value) {
    if (writeInt("tConnectedShape", value, m_tConnectedShape, /*truncated=*/true)) emit tConnectedShapeChanged();
}

float SupportPara::tTopDiameter() { return readFloat("tTopDiameter", m_tTopDiameter); }

void SupportPara::setTTopDiameter(float value) {
    if (writeFloat("tTopDiameter", value, m_tTopDiameter)) emit tTopDiameterChanged();
}

float SupportPara::tBottomDiameter() { return readFloat("gSupportDiameter", m_tBottomDiameter); }

void SupportPara::setTBottomDiameter(float value) {
    if (writeFloat("gSupportDiameter", value, m_tBottomDiameter)) emit tBottomDiameterChanged();
}

float SupportPara::tConnectionLength() { return readFloat("tConnectionLength", m_tConnectionLength); }

void SupportPara::setTConnectionLength(float value) {
    if (writeFloat("tConnectionLength", value, m_tConnectionLength)) emit tConnectionLengthChanged();
}

int SupportPara::mContactShap() { return readInt("mContactShap", m_mContactShap, /*truncated=*/false); }

void SupportPara::setMContactShap(int value) {
    if (writeInt("mContactShap", value, m_mContactShap, /*truncated=*/false)) emit mContactShapChanged();
}

float SupportPara::mDiameter() { return readFloat("mDiameter", m_mDiameter); }

void SupportPara::setMDiameter(float value) {
    if (writeFloat("mDiameter", value, m_mDiameter)) emit mDiameterChanged();
}

int SupportPara::mSmallPillarShape() { return readInt("mSmallPillarShape", m_mSmallPillarShape, /*truncated=*/true); }

void SupportPara::setMSmallPillarShape(const int& value) {
    if (writeInt("mSmallPillarShape", value, m_mSmallPillarShape, /*truncated=*/true)) emit mSmallPillarShapeChanged();
}

float SupportPara::mSmallPillarShapeDiameter() {
    return readFloat("mSmallPillarShapeDiameter", m_mSmallPillarShapeDiameter);
}

void SupportPara::setMSmallPillarShapeDiameter(float value) {
    if (writeFloat("mSmallPillarShapeDiameter", value, m_mSmallPillarShapeDiameter))
        emit mSmallPillarShapeDiameterChanged();
}

int SupportPara::bPlatformContactShape() {
    return readInt("bPlatformContactShape", m_bPlatformContactShape, /*truncated=*/false);
}

void SupportPara::setBPlatformContactShape(int value) {
    if (writeInt("bPlatformContactShape", value, m_bPlatformContactShape, /*truncated=*/false))
        emit bPlatformContactShapeChanged();
}

float SupportPara::bTopDiameter() { return readFloat("bTopDiameter", m_bTopDiameter); }

void SupportPara::setBTopDiameter(float value) {
    if (writeFloat("bTopDiameter", value, m_bTopDiameter)) emit bTopDiameterChanged();
}

float SupportPara::bBottomDiameter() { return readFloat("bBottomDiameter", m_bBottomDiameter); }

void SupportPara::setBBottomDiameter(float value) {
    if (writeFloat("bBottomDiameter", value, m_bBottomDiameter)) emit bBottomDiameterChanged();
}

float SupportPara::bThickness() { return readFloat("bThickness", m_bThickness); }

void SupportPara::setBThickness(float value) {
    if (writeFloat("bThickness", value, m_bThickness)) emit bThicknessChanged();
}

int SupportPara::bbBottomShape() { return readInt("bbBottomShape", m_bbBottomShape, /*truncated=*/true); }

void SupportPara::setBbBottomShape(int value) {
    if (writeInt("bbBottomShape", value, m_bbBottomShape, /*truncated=*/true)) emit bbBottomShapeChanged();
}

float SupportPara::bbThickness() { return readFloat("bbThickness", m_bbThickness); }

void SupportPara::setBbThickness(float value) {
    if (writeFloat("bbThickness", value, m_bbThickness)) emit bbThicknessChanged();
}

float SupportPara::bbRaftScale() { return readFloat("bbRaftScale", m_bbRaftScale); }

void SupportPara::setBbRaftScale(float value) {
    if (writeFloat("bbRaftScale", value, m_bbRaftScale)) emit bbRaftScaleChanged();
}

QString SupportPara::frontResinName() { return readText("frontResinName", m_frontResinName); }

void SupportPara::setfrontResinName(const QString& value) {
    if (writeText("frontResinName", value, m_frontResinName)) emit frontResinNameChanged();
}

QString SupportPara::frontThickness() { return readText("frontThickness", m_frontThickness); }

void SupportPara::setfrontThickness(const QString& value) {
    if (writeText("frontThickness", value, m_frontThickness)) emit frontThicknessChanged();
}

}  // namespace supportbay
