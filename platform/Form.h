// SPDX-License-Identifier: MIT
// A top-level window as the stored layouts describe it: border, colour, placement,
// and the events of creation, activation and close requests.
#pragma once

#include "Colors.h"
#include "Fonts.h"

#include <QWidget>
#include <functional>

enum TBorderStyle { bsSizeable, bsNone };
enum TPosition { poDesigned, poScreenCenter };
enum TWindowState { wsNormal, wsMaximized };

class TForm : public QWidget
{
    Q_OBJECT

public:
    explicit TForm(QWidget *parent = nullptr);

    void SetCaption(const QString &caption) { setWindowTitle(caption); }
    void SetBorderStyle(TBorderStyle style);
    void SetColor(TColor color);
    TColor Color() const { return color_; }
    void SetFont(const FontSpec &stored) { setFont(MakeFont(stored)); }
    void SetPosition(TPosition position) { position_ = position; }
    void SetWindowState(TWindowState state) { windowState_ = state; }
    TWindowState WindowState() const { return windowState_; }

    // Shows the window as its settings say; the first show places it.
    void Show();
    void BringToFront();
    // Asks the close-query handler whether the window may close, and returns its answer;
    // closes nothing itself (a close request does, when the answer is yes).
    bool CloseQuery();

    // Runs once the whole construction is done, as the creation handler expects.
    virtual void AfterConstruction();

    std::function<void()> OnCreate;
    std::function<void()> OnActivate;
    std::function<void(bool &canClose)> OnCloseQuery;
    std::function<void()> OnClose; // after the window agreed to close

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    TColor color_ = RGBColor(240, 240, 240);
    TBorderStyle borderStyle_ = bsSizeable;
    TPosition position_ = poDesigned;
    TWindowState windowState_ = wsNormal;
    bool placed_ = false;
};
