#pragma once
#include "ui/view/SplashArt.h"
#include "model/view/WindowOwner.h"
#include <QtWidgets/QDialog>
#include <functional>

class PictureButton;
class QLabel;

// The About window: the splash picture with the version, a support text, the link to the
// user guide and a drawn OK button, the only way to close it.
class About : public QDialog {
    Q_OBJECT
public:
    // What the link shows: the user guide installed with the editor.
    static constexpr const char* LinkText = "User Guide on this computer";

    // Shows owner's open window, or a new one kept there drawing art whose link calls openLink,
    // without blocking the caller (the rest of the editor waits for OK).
    static void ShowMe(WindowOwner<About>& owner, SplashArt::Source& art, const std::function<void()>& openLink);

    void EventOpen();
    bool GuideLinkMouseDown();
    void OkButtonClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    About(SplashArt::Source& art, std::function<void()> openLink);

    SplashArt::Source& art_;
    std::function<void()> openLink_;
    QLabel* supportText_ = nullptr;
    QLabel* guideLink_ = nullptr;
    PictureButton* okButton_ = nullptr;
};
