#pragma once

#include "avcore/KUQTRenderer.h"

#include <QMatrix4x4>

class QOpenGLBuffer;
class QOpenGLFunctions;
class QOpenGLShaderProgram;

namespace avcore {

// Draws the frame as one textured quad with a program that turns every colour format
// into RGB. Made, used and deleted on the render thread with the window's OpenGL
// context current.
class KUQTOpenGlRenderer : public KUQTRenderer
{
public:
    KUQTOpenGlRenderer();
    ~KUQTOpenGlRenderer() override;

    StateFlags changedStates() const override;
    RenderingFlags flags() const override;
    void render(const RenderState *state) override;
    void releaseResources() override;

    // Keeps the frame and uploads its planes, on every call.
    void setFrame(const std::shared_ptr<VideoDataFrame> &frame) override;

private:
    // Builds the program and the vertex buffer once and takes the current matrices;
    // run at the start of every draw.
    void prepare(const RenderState *state);
    void createTextures();
    void buildProgram();
    void buildVertexBuffer();
    void loadFrameData();
    void uploadPlane(int unit, unsigned int format, int width, int height, unsigned int type, const void *data);

    QOpenGLFunctions *m_gl = nullptr;
    QOpenGLShaderProgram *m_program = nullptr;
    QOpenGLBuffer *m_vertexBuffer = nullptr;
    int m_matrixLocation = -1;
    int m_opacityLocation = -1;
    int m_colorFormatLocation = -1;
    int m_surfaceFormatLocation = -1;
    int m_transformLocation = -1;
    int m_positionLocation = -1;
    int m_textureCoordLocation = -1;
    QMatrix4x4 m_combinedMatrix;
};

} // namespace avcore
