// SPDX-License-Identifier: MIT
// Qt's image control (Image.h): shows a picture at its top left, optionally sizing itself
// to it, optionally transparent, and offers a canvas that draws into its raster. Its raster
// is in the layout's pixels; where the window is scaled (LayoutScale.h) it is shown scaled.
#pragma once

#include "Canvas.h"
#include "ChangeBatch.h"
#include "Image.h"
#include "QtControl.h"
#include "TransparentCopy.h"

#include <QImage>
#include <QWidget>
#include <memory>

class ImageWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ImageWidget(QWidget *parent = nullptr);
    ~ImageWidget() override;

    void SetPicture(const QImage &picture);
    // The raster as drawn so far: the picture set, or the canvas's raster (white until
    // drawn on); an empty image while there is neither.
    const QImage &Picture();

    void SetAutoSize(bool autoSize);
    // Pixels of the key colour, the colour of the raster's bottom-left pixel, are not painted.
    void SetTransparent(bool transparent);
    bool Transparent() const { return transparent_; }

    // The canvas of the raster. Without a picture, the raster is white and of the
    // control's size, made when it is first drawn on, read or shown opaque.
    TCanvas *Canvas();

    // The control's size in the layout's pixels, whatever the window's scale: the size of
    // a canvas's raster.
    int Width() const;
    int Height() const;

    TImage *Control = nullptr; // whose handler a click runs

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QImage &Raster();
    void Changed(const QRect &rect);
    void CommitChanges();
    void FitToPicture();

    QImage raster_;
    TransparentCopy transparentCopy_;
    ChangeBatch changes_{this}; // drawn since the last repaint was asked for
    bool autoSize_ = false;
    bool transparent_ = false;
    std::unique_ptr<TCanvas> canvas_;
};

inline ImageWidget *WidgetOf(const TImage *image)
{
    return static_cast<ImageWidget *>(image->Toolkit().widget);
}
