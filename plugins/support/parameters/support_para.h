#pragma once

#include <QObject>

namespace orbit_kernel {
class CommonSetting;
}

// The plug-in's own names live in a namespace of their own. The support library has a `SupportPara` too, and two
// classes of one name in one process would share their inline members, the destructor among them.
namespace supportbay {

/// The support panel's parameters, each backed by one key of a settings record. Reading a property applies it: the
/// getter pushes the stored value into the support mode as text. A setter stores and persists the value and signals
/// the change, so that the panel reads it again; it does nothing when the record already holds the value. The height
/// from platform is the exception: it is the host's, so it is pushed at once and neither stored nor signalled.
/// Both the record and the mode are borrowed and must be bound before a property is used. For the main thread only.
class SupportPara : public QObject {
    Q_OBJECT

    Q_PROPERTY(float gHeightFromPlatform READ gHeightFromPlatform WRITE setGHeightFromPlatform NOTIFY
                   gHeightFromPlatformChanged)
    Q_PROPERTY(float gSupportDensity READ gSupportDensity WRITE setGSupportDensity NOTIFY gSupportDensityChanged)
    Q_PROPERTY(float gTipDiameter READ gTipDiameter WRITE setGTipDiameter NOTIFY gTipDiameterChanged)
    Q_PROPERTY(float gSupportDiameter READ gSupportDiameter WRITE setGSupportDiameter NOTIFY gSupportDiameterChanged)
    Q_PROPERTY(
        float cMinSupportLength READ cMinSupportLength WRITE setCMinSupportLength NOTIFY cMinSupportLengthChanged)
    Q_PROPERTY(float cStaggeredStartHeight READ cStaggeredStartHeight WRITE setCStaggeredStartHeight NOTIFY
                   cStaggeredStartHeightChanged)
    Q_PROPERTY(float cAngle READ cAngle WRITE setCAngle NOTIFY cAngleChanged)
    Q_PROPERTY(bool cConicalSupport READ cConicalSupport WRITE setCConicalSupport NOTIFY cConicalSupportChanged)
    Q_PROPERTY(
        bool cGuidePlateSupport READ cGuidePlateSupport WRITE setCGuidePlateSupport NOTIFY cGuidePlateSupportChanged)
    Q_PROPERTY(bool gRaftType READ gRaftType WRITE setGRaftType NOTIFY gRaftTypeChanged)
    Q_PROPERTY(bool gfisthang READ gfisthang WRITE setGfisthang NOTIFY gfisthangChanged)
    Q_PROPERTY(
        float gTouchTipDistance READ gTouchTipDistance WRITE setGTouchTipDistance NOTIFY gTouchTipDistanceChanged)
    Q_PROPERTY(int tContactShape READ tContactShape WRITE setTContactShape NOTIFY tContactShapeChanged)
    Q_PROPERTY(float tContactDiameter READ tContactDiameter WRITE setTContactDiameter NOTIFY tContactDiameterChanged)
    Q_PROPERTY(float tContactDepth READ tContactDepth WRITE setTContactDepth NOTIFY tContactDepthChanged)
    Q_PROPERTY(int tConnectedShape READ tConnectedShape WRITE setTConnectedShape NOTIFY tConnectedShapeChanged)
    Q_PROPERTY(float tTopDiameter READ tTopDiameter WRITE setTTopDiameter NOTIFY tTopDiameterChanged)
    Q_PROPERTY(float tBottomDiameter READ tBottomDiameter WRITE setTBottomDiameter NOTIFY tBottomDiameterChanged)
    Q_PROPERTY(
        float tConnectionLength READ tConnectionLength WRITE setTConnectionLength NOTIFY tConnectionLengthChanged)
    Q_PROPERTY(int mContactShap READ mContactShap WRITE setMContactShap NOTIFY mContactShapChanged)
    Q_PROPERTY(float mDiameter READ mDiameter WRITE setMDiameter NOTIFY mDiameterChanged)
    Q_PROPERTY(int mSmallPillarShape READ mSmallPillarShape WRITE setMSmallPillarShape NOTIFY mSmallPillarShapeChanged)
    Q_PROPERTY(float mSmallPillarShapeDiameter READ mSmallPillarShapeDiameter WRITE setMSmallPillarShapeDiameter NOTIFY
                   mSmallPillarShapeDiameterChanged)
    Q_PROPERTY(int bPlatformContactShape READ bPlatformContactShape WRITE setBPlatformContactShape NOTIFY
                   bPlatformContactShapeChanged)
    Q_PROPERTY(float bTopDiameter READ bTopDiameter WRITE setBTopDiameter NOTIFY bTopDiameterChanged)
    Q_PROPERTY(float bBottomDiameter READ bBottomDiameter WRITE setBBottomDiameter NOTIFY bBottomDiameterChanged)
    Q_PROPERTY(float bThickness READ bThickness WRITE setBThickness NOTIFY bThicknessChanged)
    Q_PROPERTY(int bbBottomShape READ bbBottomShape WRITE setBbBottomShape NOTIFY bbBottomShapeChanged)
    Q_PROPERTY(float bbThickness READ bbThickness WRITE setBbThickness NOTIFY bbThicknessChanged)
    Q_PROPERTY(float bbRaftScale READ bbRaftScale WRITE setBbRaftScale NOTIFY bbRaftScaleChanged)
    Q_PROPERTY(QString frontResinName READ frontResinName WRITE setfrontResinName NOTIFY frontResinNameChanged)
    Q_PROPERTY(QString frontThickness READ frontThickness WRITE setfrontThickness NOTIFY frontThicknessChanged)

public:
    SupportPara() = default;
    explicit SupportPara(orbit_kernel::CommonSetting* setting) : m_setting(setting) {}
    /// `editMode` is the support mode that values are pushed into, not a parent.
    SupportPara(orbit_kernel::CommonSetting* setting, QObject* editMode) : m_setting(setting), m_editMode(editMode) {}

    /// Signals every property but the two texts, so that the panel reads and applies the new record.
    void bindSetting(orbit_kernel::CommonSetting* setting);
    void setDLPSupportOp(QObject* editMode) { m_editMode = editMode; }
    void refreshDatas();

    float gHeightFromPlatform();
    void setGHeightFromPlatform(float value);
    /// Takes the height that the supports in the scene stand at, which is no change of it: it reaches the support
    /// mode, and nothing is stored.
    void seedGHeightFromPlatform(float value);
    float gSupportDensity();
    void setGSupportDensity(float value);
    float gTipDiameter();
    void setGTipDiameter(float value);
    float gSupportDiameter();
    void setGSupportDiameter(float value);
    float cMinSupportLength();
    void setCMinSupportLength(float value);
    float cStaggeredStartHeight();
    void setCStaggeredStartHeight(float value);
    float cAngle();
    void setCAngle(float value);
    bool cConicalSupport();
    void setCConicalSupport(bool value);
    bool cGuidePlateSupport();
    void setCGuidePlateSupport(bool value);
    bool gRaftType();
    void setGRaftType(bool value);
    bool gfisthang();
    void setGfisthang(bool value);
    float gTouchTipDistance();
    void setGTouchTipDistance(float value);
    int tContactShape();
    void setTContactShape(int value);
    float tContactDiameter();
    void setTContactDiameter(float value);
    float tContactDepth();
    void setTContactDepth(float value);
    int tConnectedShape();
    void setTConnectedShape(int value);
    float tTopDiameter();
    void setTTopDiameter(float value);
    float tBottomDiameter();
    void setTBottomDiameter(float value);
    float tConnectionLength();
    void setTConnectionLength(float value);
    int mContactShap();
    void setMContactShap(int value);
    float mDiameter();
    void setMDiameter(float value);
    int mSmallPillarShape();
    void setMSmallPillarShape(const int& value);
    float mSmallPillarShapeDiameter();
    void setMSmallPillarShapeDiameter(float value);
    int bPlatformContactShape();
    void setBPlatformContactShape(int value);
    float bTopDiameter();
    void setBTopDiameter(float value);
    float bBottomDiameter();
    void setBBottomDiameter(float value);
    float bThickness();
    void setBThickness(float value);
    int bbBottomShape();
    void setBbBottomShape(int value);
    float bbThickness();
    void setBbThickness(float value);
    float bbRaftScale();
    void setBbRaftScale(float value);
    QString frontResinName();
    void setfrontResinName(const QString& value);
    QString frontThickness();
    void setfrontThickness(const QString& value);

signals:
    void gHeightFromPlatformChanged();
    void gSupportDensityChanged();
    void gTipDiameterChanged();
    void gSupportDiameterChanged();
    void cMinSupportLengthChanged();
    void cStaggeredStartHeightChanged();
    void cAngleChanged();
    void cConicalSupportChanged();
    void cGuidePlateSupportChanged();
    void tSupportParaChanged();
    void tContactShapeChanged();
    void tContactDiameterChanged();
    void tContactDepthChanged();
    void tConnectedShapeChanged();
    void tTopDiameterChanged();
    void tBottomDiameterChanged();
    void tConnectionLengthChanged();
    void mContactShapChanged();
    void mDiameterChanged();
    void mSmallPillarShapeChanged();
    void mSmallPillarShapeDiameterChanged();
    void bPlatformContactShapeChanged();
    void bTopDiameterChanged();
    void bBottomDiameterChanged();
    void bThicknessChanged();
    void bbRaftScaleChanged();
    void bbBottomShapeChanged();
    void bbThicknessChanged();
    void gRaftTypeChanged();
    void gfisthangChanged();
    void frontResinNameChanged();
    void frontThicknessChanged();
    void gTouchTipDistanceChanged();

private:
    void push(const QString& key, const QString& text) const;
    float readFloat(const char* key, float& cache);
    bool writeFloat(const char* key, float value, float& cache);
    int readInt(const char* key, int& cache, bool truncated);
    bool writeInt(const char* key, int value, int& cache, bool truncated);
    bool readBool(const char* key, bool& cache);
    bool writeBool(const char* key, bool value, bool& cache);
    QString readText(const char* key, QString& cache);
    bool writeText(const char* key, const QString& value, QString& cache);
    void store(const char* key, const QString& text);

    float m_gHeightFromPlatform = 0;
    float m_gSupportDensity = 0;
    float m_gTipDiameter = 0;
    float m_gSupportDiameter = 0;
    float m_cMinSupportLength = 0;
    float m_cStaggeredStartHeight = 0;
    float m_cAngle = 0;
    bool m_cConicalSupport = false;
    bool m_cGuidePlateSupport = false;
    bool m_gRaftType = false;
    bool m_gfisthang = false;
    float m_gTouchTipDistance = 0;
    int m_tContactShape = 0;
    float m_tContactDiameter = 0;
    float m_tContactDepth = 0;
    int m_tConnectedShape = 0;
    float m_tTopDiameter = 0;
    float m_tBottomDiameter = 0;
    float m_tConnectionLength = 0;
    int m_mContactShap = 0;
    float m_mDiameter = 0;
    int m_mSmallPillarShape = 0;
    float m_mSmallPillarShapeDiameter = 0;
    int m_bPlatformContactShape = 0;
    float m_bTopDiameter = 0;
    float m_bBottomDiameter = 0;
    float m_bThickness = 0;
    int m_bbBottomShape = 0;
    float m_bbThickness = 0;
    float m_bbRaftScale = 0;
    QString m_frontResinName;
    QString m_frontThickness;
    orbit_kernel::CommonSetting* m_setting = nullptr;
    QObject* m_editMode = nullptr;
};

}  // namespace supportbay
