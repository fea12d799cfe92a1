/*
 * Feeds the two lists of the picker from the enumerator's signals and holds the current choice as
 * a pair, source type and source id. Announcements of added, removed and renamed sources are
 * routed by type to the window list or the screen list. A pick by row goes the other way, from the
 * source in a list back to the pair. The setters emit on a real change only, and both halves of
 * the pair also announce primaryScreenCapture, which is derived from them.
 */
#include "client/sessions/SourceManager.h"

#include "client/permissions/PermissionsRequesterLinux.h"
#include "client/screen/Utils.h"
#include "radov/src/CaptureSourcesManager.h"
#include "radov/src/RADov.h"

#include <QDebug>

namespace corvane {

SourceManager::SourceManager(QObject *parent)
    : QObject(parent)
    , m_enumerator(std::make_unique<radov::CaptureSourcesManager>())
    , m_screens(new radov::CaptureSourcesModel())
    , m_windows(new radov::CaptureSourcesModel())
    , m_selectedSourceId(Utils::getPrimaryScreenId())
{
    connect(m_enumerator.get(), &radov::CaptureSourcesManager::sourceChanged, this,
            &SourceManager::onCaptureSourceChanged);
    connect(m_enumerator.get(), &radov::CaptureSourcesManager::updateTitle, this, &SourceManager::onUpdateTitle);
}

SourceManager::~SourceManager()
{
    // The enumerator's last announcements are dropped with this object.
    disconnect(m_enumerator.get(), nullptr, this, nullptr);
    // The lists have no parent and are freed by hand, after the disconnect above has stopped the
    // slots that write into them.
    delete m_screens;
    delete m_windows;
    m_enumerator.reset();
}

void SourceManager::start()
{
    // UNKNOWN with -1 is the state of nothing picked; primaryScreenCapture() then gives 0. A half
    // that already holds its value stays silent.
    setSelectedSourceType(radov::CaptureSource::UNKNOWN);
    setSelectedSourceId(-1);
    setShareAudio(false);

    PermissionsRequesterLinux permissions;
    if (permissions.requestScreenRecordingPermission())
        m_enumerator->init();
    else
        Q_EMIT screenRecordingPermissionNotGranted();
}

void SourceManager::stop()
{
    m_enumerator->release();
}

void SourceManager::selectScreen(int index)
{
    // After a true result m_selectedSourceId is already the id of the picked screen, which the
    // size lookup below relies on.
    if (!select(m_screens, index, Q_FUNC_INFO, "No screens model available!!!", "Selected screen doesn't exist!!!"))
        return;
    // Also when the screen was selected already: the picker sizes its preview by it.
    Q_EMIT selectedScreenSize(Utils::getScreenSize(m_selectedSourceId));
}

void SourceManager::selectWindow(int index)
{
    select(m_windows, index, Q_FUNC_INFO, "No windows model available!!!", "Selected window doesn't exist!!!");
}

bool SourceManager::select(radov::CaptureSourcesModel *model, int index, const char *function, const char *noModel,
                           const char *noSource)
{
    if (!model) {
        qWarning() << function << noModel;
        return false;
    }
    const radov::CaptureSource *source = model->captureSource(index);
    if (!source) {
        qWarning() << function << noSource << index;
        return false;
    }
    // The type is set and announced before the id. Going from window 70 to screen 3, a listener of
    // selectedSourceTypeChanged() still reads the id 70.
    setSelectedSourceType(source->sourceType());
    setSelectedSourceId(source->id());
    return true;
}

int SourceManager::primaryScreenCapture() const
{
    return m_selectedSourceType == radov::CaptureSource::SCREEN && m_selectedSourceId == Utils::getPrimaryScreenId()
               ? 1
               : 0;
}

QSize SourceManager::maxPreviewSize() const
{
    return radov::RADov::instance()->maxPreviewSize();
}

void SourceManager::setMaxPreviewSize(const QSize &size)
{
    radov::RADov::instance()->setMaxPreviewSize(size);
}

void SourceManager::setShareAudio(bool shareAudio)
{
    if (m_shareAudio == shareAudio)
        return;
    m_shareAudio = shareAudio;
    Q_EMIT shareAudioChanged();
}

void SourceManager::setSelectedSourceType(const radov::CaptureSource::SourceType &type)
{
    if (m_selectedSourceType == type)
        return;
    m_selectedSourceType = type;
    Q_EMIT selectedSourceTypeChanged();
    Q_EMIT primaryScreenCaptureChanged();
}

void SourceManager::setSelectedSourceId(const int &id)
{
    if (m_selectedSourceId == id)
        return;
    m_selectedSourceId = id;
    Q_EMIT selectedSourceIdChanged();
    Q_EMIT primaryScreenCaptureChanged();
}

radov::CaptureSourcesModel *SourceManager::modelFor(const QSharedPointer<radov::CaptureSource> &source) const
{
    // Whatever is not a WINDOW lands in the screen list. The source must not be null; both slots
    // check that first.
    return source->sourceType() == radov::CaptureSource::WINDOW ? m_windows : m_screens;
}

void SourceManager::onCaptureSourceChanged(QSharedPointer<radov::CaptureSource> source, bool isAdded)
{
    if (!source)
        return;
    if (isAdded)
        modelFor(source)->addCaptureSource(source);
    else
        modelFor(source)->removeCaptureSource(source);
}

void SourceManager::onUpdateTitle(QSharedPointer<radov::CaptureSource> source)
{
    if (source)
        modelFor(source)->updateTitle(source);
}

} // namespace corvane
