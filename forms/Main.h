// SPDX-License-Identifier: MIT
// The main window: the plot, the temperature slider, the two results and the buttons.
#pragma once

#include "Form.h"

class TButton;
class TImage;
class TLabel;
class TShape;
class TTrackBar;

// The main window's colour, set over the dialog face colour its stored settings keep.
constexpr TColor MainWindowColor = RGBColor(247, 247, 239);

class TForm1 : public TForm
{
public:
    TForm1();

    // Controls of the stored layout, in creation order.
    TImage *IMG = nullptr;
    TLabel *Label1 = nullptr;
    TImage *Image1 = nullptr;
    TImage *Image2 = nullptr;
    TLabel *Label3 = nullptr;
    TLabel *Label4 = nullptr;
    TLabel *lblLm1 = nullptr;
    TLabel *lblLm2 = nullptr;
    TLabel *Label7 = nullptr;
    TLabel *lblEc1 = nullptr;
    TLabel *Label9 = nullptr;
    TLabel *lblEc2 = nullptr;
    TLabel *lblLm = nullptr;
    TLabel *lblEc = nullptr;
    TShape *Shape1 = nullptr;
    TShape *Shape2 = nullptr;
    TLabel *Label5 = nullptr;
    TLabel *Label6 = nullptr;
    TLabel *Label8 = nullptr;
    TLabel *Label10 = nullptr;
    TLabel *Label11 = nullptr;
    TLabel *Label12 = nullptr;
    TLabel *Label13 = nullptr;
    TLabel *Label14 = nullptr;
    TLabel *lblT = nullptr;
    TLabel *Label16 = nullptr;
    TLabel *Label17 = nullptr;
    TLabel *Label18 = nullptr;
    TLabel *Label19 = nullptr;
    TLabel *Label20 = nullptr;
    TLabel *Label21 = nullptr;
    TButton *Button1 = nullptr;
    TButton *Button4 = nullptr;
    TTrackBar *TrackBar1 = nullptr;

    // Handlers: the layout's by the names in its rows, the form's own set by the constructor.
    void FormCreate();
    void Button1Click();
    void Button4Click();
    void TrackBar1Change();
    void Image1Click();
    void FormCloseQuery(bool &canClose);

private:
    template <class T> void Bind(T *&field, const char *name);

    int curvesShown_ = 0; // told to assistive technology
};

extern TForm1 *Form1;

// The colour of the next curve, an index into CurveColors; it goes round for the whole run.
extern int CurveColorIndex;
