// SPDX-License-Identifier: MIT
// Qt's window of a form (Form.h): border, colour, placement, and the events of show,
// activation and close requests, which it hands to the form's handlers.
#pragma once

#include "Colors.h"
#include "Fonts.h"
#include "Form.h"
#include "FormStyle.h"

#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <functional>

class QScreen;

class FormWidget : public QWidget
{
    Q_OBJECT

public:
    explicit FormWidget(TForm *form);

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

    TForm &Form() const { return *form_; }

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    // Placement (FormPlacement.cpp).
    void PlaceOn(QScreen *screen);
    void ScreenResized();
    void ScreenRemoved(QScreen *screen);
    void KeepFirstPlace();

    void RunAfterwards(const std::function<void()> &handler);

    TForm *form_; // whose handlers run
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

struct TForm::Impl
{
    FormWidget *widget;
};

// Qt's window of the form, for the platform layer and for tests.
inline FormWidget *WidgetOf(const TForm *form)
{
    return form->Toolkit().widget;
}
