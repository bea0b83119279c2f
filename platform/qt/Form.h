// SPDX-License-Identifier: MIT
// A top-level window as the stored layouts describe it: border, colour, placement,
// and the events of creation, show, activation and close requests.
#pragma once

#include "Colors.h"
#include "Fonts.h"
#include "FormStyle.h"

#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <functional>

class QScreen;

class TForm : public QWidget
{
    Q_OBJECT

public:
    explicit TForm(QWidget *parent = nullptr);

    // The stored caption names the window to the window system (its role, WM_WINDOW_ROLE
    // on X11); the title shown in task bars and window lists is the application's title.
    void SetCaption(const QString &caption);
    QString Caption() const { return caption_; }
    void SetBorderStyle(TBorderStyle style);
    void SetColor(TColor color);
    TColor Color() const { return color_; }
    void SetFont(const FontSpec &stored) { setFont(MakeFont(stored)); }
    // Shows the window and its controls at scale f of their designed sizes, which they
    // keep (LayoutScale.h): a whole number, or below 1; at 1 exactly as designed.
    void SetLayoutScale(double f);
    void SetPosition(TPosition position) { position_ = position; }
    void SetWindowState(TWindowState state) { windowState_ = state; }
    TWindowState WindowState() const { return windowState_; }
    // A window of its own size in the middle of the screen, shown at the desktop's scale
    // fitted to the screen's work area.
    bool Centred() const { return position_ == poScreenCenter && windowState_ == wsNormal; }

    // Shows the window as its settings say; the first show places it on the primary
    // screen. Later, whenever that screen changes size or place, or goes away, the window
    // is placed again on its screen: maximised there, or in its centre.
    void Show();
    void BringToFront();
    // Asks the close-query handler whether the window may close, and returns its answer;
    // closes nothing itself (a close request does, when the answer is yes).
    bool CloseQuery();

    // Runs once the whole construction is done, as the creation handler expects.
    virtual void AfterConstruction();

    std::function<void()> OnCreate;
    std::function<void()> OnShow; // after Show() made the window visible
    // These two run after the window system's event has been handled, not inside it: a
    // handler that activates another window must not race the activation under way.
    std::function<void()> OnActivate;
    std::function<void()> OnMouseDown; // a button pressed on the form itself
    std::function<void(bool &canClose)> OnCloseQuery;
    std::function<void()> OnClose; // after the window agreed to close

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void PlaceOn(QScreen *screen);
    void ScreenResized();
    void ScreenRemoved(QScreen *screen);
    void KeepFirstPlace();
    void RunAfterwards(const std::function<void()> &handler);

    QString caption_;
    TColor color_ = RGBColor(240, 240, 240);
    TBorderStyle borderStyle_ = bsSizeable;
    TPosition position_ = poDesigned;
    TWindowState windowState_ = wsNormal;
    bool placed_ = false;
    QSize designedSize_;
    QPointer<QScreen> screen_; // the screen the window was placed on
    QMetaObject::Connection screenGeometry_;
    QMetaObject::Connection workArea_;
    QPoint centre_;                // where a centred window's top left belongs
    bool checkFirstPlace_ = false; // until the window manager has placed it
    static constexpr int MovesToUndo = 3;
    int movesUndone_ = MovesToUndo; // below MovesToUndo while the window is larger than the screen
};
