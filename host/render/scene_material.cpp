#include "host/render/scene_material.h"

#include <QUrl>
#include <Qt3DRender/QBlendEquation>
#include <Qt3DRender/QBlendEquationArguments>
#include <Qt3DRender/QCullFace>
#include <Qt3DRender/QDepthTest>
#include <Qt3DRender/QEffect>
#include <Qt3DRender/QFilterKey>
#include <Qt3DRender/QGraphicsApiFilter>
#include <Qt3DRender/QNoDepthMask>
#include <Qt3DRender/QParameter>
#include <Qt3DRender/QRenderPassFilter>
#include <Qt3DRender/QTechnique>

namespace viewkit_3d {
namespace {

using namespace Qt3DRender;

QFilterKey* keyOf(Stage stage) {
    auto* key = new QFilterKey;
    key->setName("stage");
    key->setValue(static_cast<int>(stage));
    return key;
}

QShaderProgram* loadProgram(const QString& shader) {
    auto* program = new QShaderProgram;
    program->setVertexShaderCode(QShaderProgram::loadSource(QUrl("qrc:/shaders/scene.vert")));
    program->setFragmentShaderCode(QShaderProgram::loadSource(QUrl("qrc:/shaders/" + shader + ".frag")));
    return program;
}

void addBlending(QRenderPass* pass) {
    // The picture itself stays opaque, or the window would shine through it.
    auto* factors = new QBlendEquationArguments;
    factors->setSourceRgb(QBlendEquationArguments::SourceAlpha);
    factors->setDestinationRgb(QBlendEquationArguments::OneMinusSourceAlpha);
    factors->setSourceAlpha(QBlendEquationArguments::Zero);
    factors->setDestinationAlpha(QBlendEquationArguments::One);
    pass->addRenderState(factors);
    pass->addRenderState(new QBlendEquation);
    pass->addRenderState(new QNoDepthMask);
}

}  // namespace

void addStageBranches(QFrameGraphNode* parent) {
    for (const Stage stage : {Stage::Solid, Stage::Platform, Stage::Glass}) {
        (new QRenderPassFilter(parent))->addMatch(keyOf(stage));
    }
}

SceneMaterial::SceneMaterial(Qt3DCore::QNode* parent) : QMaterial(parent), m_technique(new QTechnique) {
    QGraphicsApiFilter* api = m_technique->graphicsApiFilter();
    api->setApi(QGraphicsApiFilter::OpenGL);
    api->setProfile(QGraphicsApiFilter::NoProfile);
    api->setMajorVersion(2);
    api->setMinorVersion(0);

    auto* effect = new QEffect(this);
    effect->addTechnique(m_technique);
    setEffect(effect);
}

QRenderPass* SceneMaterial::addPass(Stage stage, const QString& shader) {
    auto* pass = new QRenderPass;
    pass->addFilterKey(keyOf(stage));
    pass->setShaderProgram(loadProgram(shader));

    auto* depth = new QDepthTest;
    depth->setDepthFunction(QDepthTest::LessOrEqual);
    pass->addRenderState(depth);
    auto* culling = new QCullFace;
    culling->setMode(QCullFace::NoCulling);
    pass->addRenderState(culling);
    if (stage != Stage::Solid) addBlending(pass);

    m_technique->addRenderPass(pass);
    return pass;
}

void SceneMaterial::set(const QString& uniform, const QVariant& value) {
    QParameter*& parameter = m_uniforms[uniform];
    if (parameter) return parameter->setValue(value);
    parameter = new QParameter(uniform, value);
    addParameter(parameter);
}

}  // namespace viewkit_3d
