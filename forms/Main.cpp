// SPDX-License-Identifier: MIT
#include "Main.h"

#include "Button.h"
#include "CurveColors.h"
#include "Exception.h"
#include "Image.h"
#include "Label.h"
#include "MainAccessibility.h"
#include "MainLayout.h"
#include "Radiation.h"
#include "Shape.h"
#include "Spectrum.h"
#include "TrackBar.h"
#include "UserNumberFormat.h"

#include <new>
#include <unistd.h>

TForm1 *Form1 = nullptr;
int CurveColorIndex = 0;

namespace {

const int CurvePenWidth = 3;
const float MinTemperature = 300;
const float MaxTemperature = 2000;

// The plot's raster is made when it is first drawn on, and drawing stops before it
// writes anything where memory runs short: the user is told, and the program goes on.
template <class Draw> void DrawOnPlot(Draw draw)
{
    try {
        draw();
    } catch (const std::bad_alloc &) {
        throw OutOfMemoryError("Graf nelze nakreslit: nedostatek paměti.");
    }
}

// The handlers the stored layout names.
const HandlerRow<TForm1> MainHandlers[] = {
    {"Button1Click", &TForm1::Button1Click},
    {"Button4Click", &TForm1::Button4Click},
    {"TrackBar1Change", &TForm1::TrackBar1Change},
    {"Image1Click", &TForm1::Image1Click},
};

} // namespace

template <class T> void TForm1::Bind(T *&field, const char *name)
{
    field = dynamic_cast<T *>(FindControl(name));
    if (!field)
        throw Exception(std::string("V rozvržení hlavního okna chybí ovládací prvek ") + name + ".");
}

TForm1::TForm1()
{
    LoadLayout(this, MainFormSettings, MainLayout, MainHandlers);
    Bind(IMG, "IMG");
    Bind(Label1, "Label1");
    Bind(Image1, "Image1");
    Bind(Image2, "Image2");
    Bind(Label3, "Label3");
    Bind(Label4, "Label4");
    Bind(lblLm1, "lblLm1");
    Bind(lblLm2, "lblLm2");
    Bind(Label7, "Label7");
    Bind(lblEc1, "lblEc1");
    Bind(Label9, "Label9");
    Bind(lblEc2, "lblEc2");
    Bind(lblLm, "lblLm");
    Bind(lblEc, "lblEc");
    Bind(Shape1, "Shape1");
    Bind(Shape2, "Shape2");
    Bind(Label5, "Label5");
    Bind(Label6, "Label6");
    Bind(Label8, "Label8");
    Bind(Label10, "Label10");
    Bind(Label11, "Label11");
    Bind(Label12, "Label12");
    Bind(Label13, "Label13");
    Bind(Label14, "Label14");
    Bind(lblT, "lblT");
    Bind(Label16, "Label16");
    Bind(Label17, "Label17");
    Bind(Label18, "Label18");
    Bind(Label19, "Label19");
    Bind(Label20, "Label20");
    Bind(Label21, "Label21");
    Bind(Button1, "Button1");
    Bind(Button4, "Button4");
    Bind(TrackBar1, "TrackBar1");
    OnCreate = [this] { FormCreate(); };
    OnCloseQuery = [this](bool &canClose) { FormCloseQuery(canClose); };
    DescribeMainWindow(*this);

    // Qt paints every window double-buffered: there is nothing to switch on for it.
    SetColor(MainWindowColor);
}

void TForm1::FormCreate()
{
    TCanvas *canvas = IMG->Canvas();
    canvas->FloodFill(1, 1, clWhite, fsSurface);
    IMG->SetTransparent(true);
    canvas->Pen.Width = CurvePenWidth;
}

void TForm1::Button1Click()
{
    const float T = static_cast<float>(TrackBar1->Position());
    if (T < MinTemperature || T > MaxTemperature)
        return;

    lblLm->SetCaption(FormatForUser("%1.2f", WienPeakWavelength(T)));
    lblLm1->SetLeft(lblLm->Left() + lblLm->Width());
    lblLm2->SetLeft(lblLm1->Left() + lblLm1->Width());
    lblEc->SetCaption(FormatForUser("%1.0f ", TotalEmittance(T)));
    lblEc1->SetLeft(lblEc->Left() + lblEc->Width());
    lblEc2->SetLeft(lblEc1->Left() + lblEc1->Width());

    TCanvas *canvas = IMG->Canvas();
    canvas->Pen.Color = CurveColors[CurveColorIndex];
    ++CurveColorIndex;
    if (CurveColorIndex == CurveColorCount)
        CurveColorIndex = 0;
    DrawOnPlot([&] {
        const std::vector<PlotPoint> points = SpectrumPolyline(T, IMG->Height());
        canvas->MoveTo(points.front().x(), points.front().y());
        for (auto it = points.begin() + 1; it != points.end(); ++it)
            canvas->LineTo(it->x(), it->y());
    });
    DescribeResults(*this, ++curvesShown_);
    AnnounceResults(*this);
}

void TForm1::Button4Click()
{
    DrawOnPlot([this] { IMG->Canvas()->FillRect(TRect{0, 0, IMG->Width(), IMG->Height()}); });
    curvesShown_ = 0;
    DescribeResults(*this, curvesShown_);
    AnnouncePlotCleared(*this);
}

void TForm1::TrackBar1Change()
{
    lblT->SetCaption(FormatForUser("%d K", TrackBar1->Position()));
}

// The close box ends the program at once with status 0: no question, no closing of the
// windows, no teardown of any kind. So _exit rather than exit(), which would still run
// the atexit handlers and the destructors of static objects.
void TForm1::Image1Click()
{
    _exit(0);
}

void TForm1::FormCloseQuery(bool &)
{
    // Any request to close the main window ends the program the same way, before the
    // request is even answered.
    _exit(0);
}
