/*
 * Turns a frame's planes into textures and draws them as one blended quad inside the Qt Quick
 * scene graph. setFrame() uploads the planes as soon as a frame is handed over; render() later
 * builds whatever is missing, sets the uniforms and samples the same texture names. The fragment
 * program is joined from text pieces and picks its conversion by the ColorFormat number.
 * releaseResources() resets the texture names to zero and the program and buffer to null, which is
 * the sign to make them again on the next use.
 */
#include "avcore/KUQTOpenGlRenderer.h"

#include "avcore/VideoDataFrame.h"

#include <QDebug>
#include <QOpenGLBuffer>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>

#include <algorithm>
#include <iterator>

namespace avcore {

namespace {

// Prefix that render() puts before its log messages.
const char *const kRenderSignature = "virtual void avcore::KUQTOpenGlRenderer::render(const QSGRenderNode::RenderState *)";

// Texture coordinates of the four corners, in the order of the triangle strip; the
// picture's first row lands on the rectangle's top edge.
const GLfloat texCoords[] = {0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 1.0f, 1.0f};
// 32 bytes: four corners of two 4-byte floats. Positions come first in the vertex buffer, so this
// is also the offset where the texture coordinates begin.
constexpr int kPositionBytes = 8 * sizeof(GLfloat);

// The buffer supplies two floats per corner for the four-component aPosition; OpenGL fills in z =
// 0 and w = 1, and w = 1 is what lets the matrix translate the point.
const char *const kVertexShader = R"(
attribute mediump vec4 aPosition;
attribute mediump vec2 aTextureCoord;
uniform highp mat4 uMatrix;
varying mediump vec2 vTextureCoord;
void main()
{
    vTextureCoord = aTextureCoord;
    gl_Position = uMatrix * aPosition;
}
)";

// Must come first in the joined source, because the later pieces use these names. textureCoord is
// a plain global that main() sets before it calls a conversion function. The default float
// precision is declared for OpenGL ES only, whose fragment language has none of its own.
const char *const kFragmentDeclarations = R"(
#ifdef GL_ES
precision mediump float;
#endif
varying mediump vec2 vTextureCoord;
mediump vec2 textureCoord;
uniform lowp float uOpacity;
uniform lowp float colorFormat;
uniform lowp float surfaceFormat;
uniform sampler2D textureA;
uniform sampler2D textureB;
uniform sampler2D textureC;
mediump vec4 outColor;
uniform highp mat4 transformUniform;
)";

struct NamedValue
{
    const char *name;
    int value;
};

// The numbers of ColorFormat, so that the program tests the value the frame carries.
const NamedValue kFormatConstants[] = {
    {"COLOR_FORMAT_SURFACE", SURFACE},   {"COLOR_FORMAT_YUV420P", YUV420P},
    {"COLOR_FORMAT_YV12", YV12},         {"COLOR_FORMAT_I420", I420},
    {"COLOR_FORMAT_YUV420SP", YUV420SP}, {"COLOR_FORMAT_NV12", NV12},
    {"COLOR_FORMAT_NV21", NV21},         {"COLOR_FORMAT_RGB565", RGB565},
    {"COLOR_FORMAT_RGB24", RGB24},       {"COLOR_FORMAT_BGR24", BGR24},
    {"COLOR_FORMAT_RGBA8888", RGBA8888}, {"COLOR_FORMAT_BGRA8888", BGRA8888},
    {"COLOR_FORMAT_ARGB8888", ARGB8888}, {"COLOR_FORMAT_ABGR8888", ABGR8888},
    {"SURFACE_FORMAT_RGB", 0},           {"SURFACE_FORMAT_YUV", 1},
};

// Chroma is stored around a midpoint, so 0.5 is subtracted to get signed values. In fromYuvPlanar,
// y = 0.299, u = -0.169, v = 0.5 gives about (1, 0, 0), pure red. YV12 reads textures B and C the
// other way round because its V plane comes first, and NV21 swaps red and alpha for the same
// reason. Packed formats are uploaded in byte order, so for ARGB the sampled r, g, b, a hold A, R,
// G, B and red is taken from s.g.
const char *const kColorFunctions = R"(
mediump vec4 getColorOESSurface()
{
    return vec4(0.0, 0.0, 0.0, 0.0);
}
mediump vec4 fromYuvSemiPlanar(lowp float y, lowp float u, lowp float v)
{
    return vec4(y + 1.13983 * v, y - 0.39465 * u - 0.58060 * v, y + 2.03211 * u, 1.0);
}
mediump vec4 fromYuvPlanar(lowp float y, lowp float u, lowp float v)
{
    return vec4(y + 1.402 * v, y - 0.344 * u - 0.714 * v, y + 1.772 * u, 1.0);
}
mediump vec4 getColorNV12()
{
    mediump vec4 chroma = texture2D(textureB, textureCoord);
    return fromYuvSemiPlanar(texture2D(textureA, textureCoord).r, chroma.r - 0.5, chroma.a - 0.5);
}
mediump vec4 getColorYUV420SP()
{
    return getColorNV12();
}
mediump vec4 getColorNV21()
{
    mediump vec4 chroma = texture2D(textureB, textureCoord);
    return fromYuvSemiPlanar(texture2D(textureA, textureCoord).r, chroma.a - 0.5, chroma.r - 0.5);
}
mediump vec4 getColorYUV420P()
{
    return fromYuvPlanar(texture2D(textureA, textureCoord).r, texture2D(textureB, textureCoord).r - 0.5,
                         texture2D(textureC, textureCoord).r - 0.5);
}
mediump vec4 getColorYV12()
{
    return fromYuvPlanar(texture2D(textureA, textureCoord).r, texture2D(textureC, textureCoord).r - 0.5,
                         texture2D(textureB, textureCoord).r - 0.5);
}
mediump vec4 getColorRGB565()
{
    return texture2D(textureA, textureCoord);
}
mediump vec4 getColorRGBA()
{
    return texture2D(textureA, textureCoord);
}
mediump vec4 getColorBGRA()
{
    mediump vec4 s = texture2D(textureA, textureCoord);
    return vec4(s.b, s.g, s.r, s.a);
}
mediump vec4 getColorARGB()
{
    mediump vec4 s = texture2D(textureA, textureCoord);
    return vec4(s.g, s.b, s.a, s.r);
}
mediump vec4 getColorABGR()
{
    mediump vec4 s = texture2D(textureA, textureCoord);
    return vec4(s.a, s.b, s.g, s.r);
}
)";

// The transform moves the texture coordinate before anything is sampled. A number that matches no
// constant, such as 0 for the empty frame, gives transparent black, so the quad leaves the
// background as it is. Opacity scales all four channels, as the premultiplied blending in render()
// expects.
const char *const kFragmentMain = R"(
void main()
{
    textureCoord = (transformUniform * vec4(vTextureCoord.x, vTextureCoord.y, 0.0, 1.0)).xy;
    if (colorFormat == COLOR_FORMAT_SURFACE)
        outColor = getColorOESSurface();
    else if (colorFormat == COLOR_FORMAT_NV12)
        outColor = getColorNV12();
    else if (colorFormat == COLOR_FORMAT_NV21)
        outColor = getColorNV21();
    else if (colorFormat == COLOR_FORMAT_YUV420SP)
        outColor = getColorYUV420SP();
    else if (colorFormat == COLOR_FORMAT_YUV420P || colorFormat == COLOR_FORMAT_I420)
        outColor = getColorYUV420P();
    else if (colorFormat == COLOR_FORMAT_YV12)
        outColor = getColorYV12();
    else if (colorFormat == COLOR_FORMAT_RGB24 || colorFormat == COLOR_FORMAT_RGBA8888)
        outColor = getColorRGBA();
    else if (colorFormat == COLOR_FORMAT_BGR24 || colorFormat == COLOR_FORMAT_BGRA8888)
        outColor = getColorBGRA();
    else if (colorFormat == COLOR_FORMAT_RGB565)
        outColor = getColorRGB565();
    else if (colorFormat == COLOR_FORMAT_ARGB8888)
        outColor = getColorARGB();
    else if (colorFormat == COLOR_FORMAT_ABGR8888)
        outColor = getColorABGR();
    else
        outColor = vec4(0.0, 0.0, 0.0, 0.0);
    gl_FragColor = outColor * uOpacity;
}
)";

QByteArray fragmentShader()
{
    // The constants go between the declarations and the functions, since GLSL needs a name
    // declared before its use. NV12 becomes "const lowp float COLOR_FORMAT_NV12 = 6.0;"; the ".0"
    // matters because GLSL ES does not convert an integer to a float by itself.
    QByteArray text = kFragmentDeclarations;
    for (const NamedValue &constant : kFormatConstants)
        text += "const lowp float " + QByteArray(constant.name) + " = " + QByteArray::number(constant.value) + ".0;\n";
    return text + kColorFunctions + kFragmentMain;
}

} // namespace

KUQTOpenGlRenderer::KUQTOpenGlRenderer()
{
    // The function table belongs to the context and is not deleted here. If it stays null,
    // uploading, building and releasing skip their OpenGL work, and render() stops for lack of a
    // program.
    if (QOpenGLContext *context = QOpenGLContext::currentContext())
        m_gl = context->functions();
    if (!m_gl) {
        qWarning() << "The video renderer was made without a current OpenGL context; it draws nothing.";
        return;
    }
    createTextures();
}

KUQTOpenGlRenderer::~KUQTOpenGlRenderer()
{
    // Runs while the members still exist; the base class knows the texture names but does not
    // delete them.
    releaseResources();
    m_frame.reset();
}

QSGRenderNode::StateFlags KUQTOpenGlRenderer::changedStates() const
{
    // Tells the scene graph which state render() alters, so that it can restore it for the nodes
    // drawn afterwards. Anything newly changed in render() has to be considered here too.
    StateFlags states = DepthState | BlendState;
    if (m_scissor)
        states |= ScissorState;
    return states;
}

QSGRenderNode::RenderingFlags KUQTOpenGlRenderer::flags() const
{
    // Two promises to the scene graph: drawing stays inside rect(), which holds because fitFrame()
    // fits the picture into the item, and the corners have z = 0 before the matrices apply, so
    // depth testing against other items works.
    return BoundedRectRendering | DepthAwareRendering;
}

void KUQTOpenGlRenderer::setFrame(const std::shared_ptr<VideoDataFrame> &frame)
{
    // The base call comes first because loadFrameData() reads the m_frame and m_colorFormat it
    // stores. The upload follows even for an unchanged frame, which refills textures that were
    // released in between.
    KUQTRenderer::setFrame(frame);
    loadFrameData();
}

void KUQTOpenGlRenderer::createTextures()
{
    // Four names match the four slots of m_textures; the planes use the first three.
    m_gl->glGenTextures(4, m_textures);
    for (int i = 0; i < 3; ++i) {
        m_gl->glBindTexture(GL_TEXTURE_2D, m_textures[i]);
        // Repeating lets coordinates outside 0 to 1 wrap back into the picture. The transform set
        // from outside negates the vertical scale, so 0.25 can become -0.25, which wraps to 0.75;
        // clamping would smear the edge row instead.
        m_gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        m_gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        // The default minifying filter needs a full set of mipmaps before a texture can be
        // sampled; GL_LINEAR reads the base level alone.
        m_gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        m_gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    }
    m_gl->glBindTexture(GL_TEXTURE_2D, 0);
}

void KUQTOpenGlRenderer::uploadPlane(int unit, unsigned int format, int width, int height, unsigned int type,
                                     const void *data)
{
    // The unit number selects both the texture unit and the slot in m_textures, the same pairing
    // that render() binds.
    m_gl->glActiveTexture(GL_TEXTURE0 + unit);
    m_gl->glBindTexture(GL_TEXTURE_2D, m_textures[unit]);
    // The storage is specified anew on each call, so the frame size and format may change from one
    // frame to the next. The same format is passed twice because OpenGL ES 2 requires the internal
    // and the client format to match.
    m_gl->glTexImage2D(GL_TEXTURE_2D, 0, GLint(format), width, height, 0, format, type, data);
    m_gl->glGenerateMipmap(GL_TEXTURE_2D);
}

void KUQTOpenGlRenderer::loadFrameData()
{
    const VideoDataFrame *frame = m_frame.get();
    if (!m_gl || !frame)
        return;
    // Released resources come back on the next use, like the program.
    if (!m_textures[0])
        createTextures();
    const int w = frame->width;
    const int h = frame->height;
    // The planes the format needs must all be there.
    const PlaneLayout layout = planeLayoutOf(ColorFormat(m_colorFormat));
    // A layout of None ends up false through the last comparison. A frame that is not ready
    // uploads nothing, and the textures keep their earlier contents.
    const bool ready = layout == PlaneLayout::ThreePlanes ? frame->dataY() && frame->dataU() && frame->dataV()
                       : layout == PlaneLayout::TwoPlanes ? frame->dataY() && frame->dataUV()
                                                          : layout == PlaneLayout::Packed && frame->data();
    if (!ready)
        return;

    // Planes are tightly packed rows; the scene graph's own uploads get their alignment back.
    GLint alignment = 4;
    m_gl->glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    // With the usual alignment of 4, a row of 5 RGB24 pixels, 15 bytes, would be read as 16, and
    // each following row would start one byte further off.
    m_gl->glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (layout == PlaneLayout::ThreePlanes) {
        // Luma goes to unit 0 at full size, the chroma planes to units 1 and 2 at half the width
        // and height: a 640x480 frame has chroma planes of 320x240. The second plane is V for
        // YV12, which the program sorts out.
        uploadPlane(0, GL_LUMINANCE, w, h, GL_UNSIGNED_BYTE, frame->dataY());
        uploadPlane(1, GL_LUMINANCE, w / 2, h / 2, GL_UNSIGNED_BYTE, frame->dataU());
        uploadPlane(2, GL_LUMINANCE, w / 2, h / 2, GL_UNSIGNED_BYTE, frame->dataV());
    } else if (layout == PlaneLayout::TwoPlanes) {
        uploadPlane(0, GL_LUMINANCE, w, h, GL_UNSIGNED_BYTE, frame->dataY());
        // Each chroma pair is one texel: the first byte reads as red, the second as alpha.
        uploadPlane(1, GL_LUMINANCE_ALPHA, w / 2, h / 2, GL_UNSIGNED_BYTE, frame->dataUV());
    } else if (m_colorFormat == RGB565) {
        uploadPlane(0, GL_RGB, w, h, GL_UNSIGNED_SHORT_5_6_5, frame->data());
    } else if (m_colorFormat == RGB24 || m_colorFormat == BGR24) {
        // BGR24 is uploaded as if it were RGB; the program swaps red and blue when it samples.
        uploadPlane(0, GL_RGB, w, h, GL_UNSIGNED_BYTE, frame->data());
    } else {
        // The four-byte formats share this upload whatever their channel order, which the program
        // corrects.
        uploadPlane(0, GL_RGBA, w, h, GL_UNSIGNED_BYTE, frame->data());
    }
    m_gl->glBindTexture(GL_TEXTURE_2D, 0);
    m_gl->glActiveTexture(GL_TEXTURE0);
    m_gl->glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
}

void KUQTOpenGlRenderer::buildProgram()
{
    m_program = new QOpenGLShaderProgram;
    // Build results are not examined: a program that fails stays and draws nothing.
    m_program->addShaderFromSourceCode(QOpenGLShader::Vertex, kVertexShader);
    m_program->addShaderFromSourceCode(QOpenGLShader::Fragment, fragmentShader());
    // Attribute bindings take effect only at link time, so they have to come before link().
    m_program->bindAttributeLocation("aPosition", 0);
    m_program->bindAttributeLocation("aTextureCoord", 1);
    m_program->link();
    // Locations exist only after linking. A uniform that the program does not use, such as
    // surfaceFormat, gets -1, and setting a value at -1 is ignored.
    m_matrixLocation = m_program->uniformLocation("uMatrix");
    m_opacityLocation = m_program->uniformLocation("uOpacity");
    m_colorFormatLocation = m_program->uniformLocation("colorFormat");
    m_surfaceFormatLocation = m_program->uniformLocation("surfaceFormat");
    m_transformLocation = m_program->uniformLocation("transformUniform");
    m_positionLocation = m_program->attributeLocation("aPosition");
    m_textureCoordLocation = m_program->attributeLocation("aTextureCoord");
}

void KUQTOpenGlRenderer::buildVertexBuffer()
{
    m_vertexBuffer = new QOpenGLBuffer(QOpenGLBuffer::VertexBuffer);
    m_vertexBuffer->create();
    m_vertexBuffer->bind();
    // Room for positions and texture coordinates, 64 bytes in all. The texture coordinates are
    // written once here; render() overwrites only the first half.
    m_vertexBuffer->allocate(kPositionBytes + int(sizeof(texCoords)));
    const GLfloat zeros[8] = {};
    m_vertexBuffer->write(0, zeros, kPositionBytes);
    m_vertexBuffer->write(kPositionBytes, texCoords, int(sizeof(texCoords)));
    m_vertexBuffer->release();
    // Matches the zeros just written. Without the reset, a rebuilt buffer would keep its zero
    // corners when the picture's rectangle had not changed, and nothing would show.
    m_lastRect = QRectF();
}

void KUQTOpenGlRenderer::prepare(const RenderState *state)
{
    // Maps item coordinates to clip space. Both matrices can change between draws, so the product
    // is taken afresh each time, before the early returns.
    m_combinedMatrix = *state->projectionMatrix() * *matrix();
    if (!m_gl)
        return;
    if (!m_textures[0])
        createTextures();
    // The program stands for the vertex buffer as well: they are built together and must be
    // released together, or render() would use a missing buffer.
    if (m_program)
        return;
    buildProgram();
    buildVertexBuffer();
}

void KUQTOpenGlRenderer::render(const RenderState *state)
{
    prepare(state);
    if (!m_frame) {
        qDebug() << kRenderSignature << "Skipping render frame is null";
        return;
    }
    if (!m_program) {
        qWarning() << kRenderSignature << "No program Ready!";
        return;
    }

    m_program->bind();
    // The rotation goes on a copy and applies to the corners before the combined matrix, so it
    // turns the picture about the item's origin; fitFrame() chooses the corners to suit.
    QMatrix4x4 turned = m_combinedMatrix;
    turned.rotate(float(m_rotation), 0.0f, 0.0f, 1.0f);
    m_program->setUniformValue(m_matrixLocation, turned);
    m_program->setUniformValue(m_opacityLocation, float(inheritedOpacity()));
    m_program->setUniformValue(m_colorFormatLocation, float(m_colorFormat));
    m_program->setUniformValue(m_surfaceFormatLocation, float(m_surfaceFormat));
    m_program->setUniformValue(m_transformLocation, m_externalTransform);
    // A SURFACE frame has no planes in memory, so no textures are bound for it. For the others,
    // the sampler numbers 0 to 2 are texture units, not texture names.
    if (m_colorFormat != SURFACE) {
        m_program->setUniformValue("textureA", 0);
        m_program->setUniformValue("textureB", 1);
        m_program->setUniformValue("textureC", 2);
        for (int unit = 0; unit < 3; ++unit) {
            m_gl->glActiveTexture(GL_TEXTURE0 + unit);
            m_gl->glBindTexture(GL_TEXTURE_2D, m_textures[unit]);
        }
    }

    m_vertexBuffer->bind();
    const QRectF rect = fitFrame();
    // The corners are rewritten only when an edge has moved. An empty rectangle equals the initial
    // m_lastRect, so the zero corners stay and the quad covers no pixels.
    if (rect.left() != m_lastRect.left() || rect.right() != m_lastRect.right() || rect.top() != m_lastRect.top()
        || rect.bottom() != m_lastRect.bottom()) {
        const GLfloat x = GLfloat(rect.x()), y = GLfloat(rect.y());
        const GLfloat w = GLfloat(rect.width()), h = GLfloat(rect.height());
        // Top left, bottom left, top right, bottom right: the order has to match texCoords, or the
        // picture would be mirrored or twisted.
        const GLfloat corners[8] = {x, y, x, y + h, x + w, y, x + w, y + h};
        m_vertexBuffer->write(0, corners, kPositionBytes);
        m_lastRect = rect;
    }
    // The attribute pointers refer to whichever buffer is bound at this moment, so the vertex
    // buffer must still be bound here.
    m_program->setAttributeBuffer(m_positionLocation, GL_FLOAT, 0, 2);
    m_program->setAttributeBuffer(m_textureCoordLocation, GL_FLOAT, kPositionBytes, 2);
    m_program->enableAttributeArray(m_positionLocation);
    m_program->enableAttributeArray(m_textureCoordLocation);

    m_gl->glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    m_gl->glEnable(GL_DEPTH_TEST);
    if (m_scissor)
        m_gl->glEnable(GL_SCISSOR_TEST);
    m_gl->glEnable(GL_BLEND);
    // Premultiplied blending: opaque white at opacity 0.5 leaves the program as (0.5, 0.5, 0.5,
    // 0.5) and is added to half of the background.
    m_gl->glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    m_gl->glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);

    // Counting down leaves unit 0 active at the end, the OpenGL default, for whatever draws next.
    for (int unit = 2; unit >= 0; --unit) {
        m_gl->glActiveTexture(GL_TEXTURE0 + unit);
        m_gl->glBindTexture(GL_TEXTURE_2D, 0);
    }
    m_program->disableAttributeArray(m_positionLocation);
    m_program->disableAttributeArray(m_textureCoordLocation);
    m_program->release();
    m_vertexBuffer->release();
}

void KUQTOpenGlRenderer::releaseResources()
{
    // Without a current context there is nothing to delete the names with; they go with
    // the context.
    if (m_gl && QOpenGLContext::currentContext()) {
        m_gl->glBindTexture(GL_TEXTURE_2D, 0);
        if (m_textures[0])
            m_gl->glDeleteTextures(4, m_textures);
    }
    // Zero names make loadFrameData() and prepare() create the textures again.
    std::fill(std::begin(m_textures), std::end(m_textures), 0u);
    delete m_program;
    m_program = nullptr;
    if (m_vertexBuffer)
        m_vertexBuffer->destroy();
    delete m_vertexBuffer;
    m_vertexBuffer = nullptr;
}

} // namespace avcore
