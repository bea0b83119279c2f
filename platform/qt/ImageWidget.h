// SPDX-License-Identifier: MIT
// Qt's image control (Image.h): shows a picture at its top left, optionally sizing itself
// to it, optionally transparent, and offers a canvas that draws into its raster. Its raster
// is in the layout's pixels; where the window is scaled (LayoutScale.h) it is shown scaled.
#pragma once

#include "Canvas.h"
#include "Image.h"
#include "QtControl.h"

#include <QImage>
#include <QRegion>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QPainter;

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
    // The clear copy of the raster at the raster's size; false where it cannot be had.
    bool MakeShown();
    void RefreshShown(const QRect &rect);
    QSizeF ShownScale() const;
    // The control's pixels that show a rectangle of the raster.
    QRect OnScreen(const QRect &rect) const;
    QRegion OnScreen(const QRegion &region) const;
    void FitToPicture();
    void Paint(QPainter &painter, const QRect &rect, const QImage &image) const;

    QImage raster_;
    QImage shown_;               // the raster as painted: the key colour turned clear
    QRegion stale_;              // parts of shown_ behind the raster
    std::vector<QRect> changes_; // drawn since the last repaint was asked for
    QRgb shownKey_ = 0;
    bool autoSize_ = false;
    bool transparent_ = false;
    std::unique_ptr<TCanvas> canvas_;
};

inline ImageWidget *WidgetOf(const TImage *image)
{
    return static_cast<ImageWidget *>(image->Toolkit().widget);
}
