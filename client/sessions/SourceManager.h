#pragma once

#include "radov/src/CaptureSource.h"

#include <QObject>
#include <QSharedPointer>
#include <QSize>

#include <memory>

namespace radov {
class CaptureSourcesManager;
}

namespace corvane {

// The model of the screen-sharing picker: the screens and windows that can be shared
// (listed about once a second while the picker is open), the selected one and whether
// the computer's sound goes with it. Screens and windows share one id space with the
// screen capturer: a screen's id is its RandR monitor id, as Utils::getPrimaryScreenId
// gives the primary one.
//
// Main thread; the lists are filled from the enumeration thread, queued.
class SourceManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(radov::CaptureSourcesModel *availableScreens READ availableScreens NOTIFY availableScreensChanged)
    Q_PROPERTY(radov::CaptureSourcesModel *availableWindows READ availableWindows NOTIFY availableWindowsChanged)
    Q_PROPERTY(radov::CaptureSource::SourceType selectedSourceType READ selectedSourceType NOTIFY
                   selectedSourceTypeChanged)
    Q_PROPERTY(int selectedSourceId READ selectedSourceId NOTIFY selectedSourceIdChanged)
    Q_PROPERTY(int primaryScreenCapture READ primaryScreenCapture NOTIFY primaryScreenCaptureChanged)
    Q_PROPERTY(bool shareAudio READ shareAudio WRITE setShareAudio NOTIFY shareAudioChanged)

public:
    // The primary screen is selected, so a share started without the picker shows it.
    explicit SourceManager(QObject *parent = nullptr);
    ~SourceManager() override;

    // The picker opens: the selection is cleared, and the enumeration starts once the
    // screen may be recorded (else screenRecordingPermissionNotGranted()).
    Q_INVOKABLE void start();
    // The picker closes: the enumeration ends; the lists and the selection stay.
    Q_INVOKABLE void stop();
    // Select the screen or window at that row of its list; a row that is not there is
    // refused with a warning.
    Q_INVOKABLE void selectScreen(int index);
    Q_INVOKABLE void selectWindow(int index);

    radov::CaptureSourcesModel *availableScreens() const { return m_screens; }
    radov::CaptureSourcesModel *availableWindows() const { return m_windows; }
    radov::CaptureSource::SourceType selectedSourceType() const { return m_selectedSourceType; }
    int selectedSourceId() const { return m_selectedSourceId; }
    // 1 while the primary screen is selected, else 0.
    int primaryScreenCapture() const;
    bool shareAudio() const { return m_shareAudio; }

    // The largest size of the sources' previews, the media engine's (128 × 96 unless
    // set); sources listed from then on are previewed within it.
    QSize maxPreviewSize() const;
    void setMaxPreviewSize(const QSize &size);

    void setShareAudio(bool shareAudio);
    void setSelectedSourceType(const radov::CaptureSource::SourceType &type);
    void setSelectedSourceId(const int &id);

Q_SIGNALS:
    // Declared for QML; the lists live as long as the manager.
    void availableScreensChanged();
    void availableWindowsChanged();
    void selectedSourceTypeChanged();
    void selectedSourceIdChanged();
    void primaryScreenCaptureChanged();
    void shareAudioChanged();
    void screenRecordingPermissionNotGranted();
    // The pixel size of the screen just selected.
    void selectedScreenSize(QSize size);

protected Q_SLOTS:
    void onCaptureSourceChanged(QSharedPointer<radov::CaptureSource> source, bool isAdded);
    void onUpdateTitle(QSharedPointer<radov::CaptureSource> source);

private:
    radov::CaptureSourcesModel *modelFor(const QSharedPointer<radov::CaptureSource> &source) const;
    // Makes the source at index of model the selection; false (after the warnings)
    // when there is none.
    bool select(radov::CaptureSourcesModel *model, int index, const char *function, const char *noModel,
                const char *noSource);

    std::unique_ptr<radov::CaptureSourcesManager> m_enumerator;
    radov::CaptureSourcesModel *m_screens;
    radov::CaptureSourcesModel *m_windows;
    radov::CaptureSource::SourceType m_selectedSourceType = radov::CaptureSource::SCREEN;
    int m_selectedSourceId;
    bool m_shareAudio = false;
};

} // namespace corvane
