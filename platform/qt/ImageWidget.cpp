// SPDX-License-Identifier: MIT
#include "ImageWidget.h"

#include "EventHandler.h"
#include "LayoutScale.h"
#include "QtCanvas.h"
#include "ScaledRaster.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <new>

ImageWidget::ImageWidget(QWidget *parent) : QWidget(parent) { }

ImageWidget::~ImageWidget() = default;

// Made before anything is drawn, so that drawing never writes through a raster that
// could not be had: short of memory, the drawing call throws and nothing is drawn.
QImage &ImageWidget::Raster()
{
    if (raster_.isNull()) {
        QImage raster(qMax(1, Width()), qMax(1, Height()), QImage::Format_RGB32);
        if (raster.isNull())
            throw std::bad_alloc();
        raster.fill(Qt::white);
        raster_ = raster;
        transparentCopy_.MarkAllOutOfDate(raster_);
    }
    if (transparent_ && !transparentCopy_.Make(raster_))
        throw std::bad_alloc();
    return raster_;
}

void ImageWidget::SetPicture(const QImage &picture)
{
    if (canvas_)
        canvas_->Flush();
    raster_ = picture.convertToFormat(QImage::Format_RGB32);
    transparentCopy_.MarkAllOutOfDate(raster_);
    if (autoSize_)
        FitToPicture();
    update();
}

void ImageWidget::FitToPicture()
{
    SetDesignedGeometry(this, QRect(DesignedGeometry(this).topLeft(), raster_.size()));
}

int ImageWidget::Width() const
{
    return DesignedGeometry(this).width();
}

int ImageWidget::Height() const
{
    return DesignedGeometry(this).height();
}

const QImage &ImageWidget::Picture()
{
    if (!canvas_)
        return raster_;
    canvas_->Flush();
    return Raster();
}

void ImageWidget::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    if (autoSize_ && !raster_.isNull())
        FitToPicture();
}

void ImageWidget::SetTransparent(bool transparent)
{
    transparent_ = transparent;
    transparentCopy_.MarkAllOutOfDate(raster_);
    update();
}

TCanvas *ImageWidget::Canvas()
{
    if (!canvas_)
        canvas_ = std::make_unique<TCanvas>(
            CanvasOn([this]() -> QImage & { return Raster(); }, [this](const QRect &rect) { Changed(rect); }));
    return canvas_.get();
}

// A curve reports one rectangle per line. Adding each to the regions one by one costs
// more than drawing the curve, so they are gathered and handed over together before
// the repaint that the first of them asks for.
// Not update() per line: it paints the same, once, but its region unions made Start 6 times as slow.
void ImageWidget::Changed(const QRect &rect)
{
    const QRect clipped = rect & raster_.rect();
    if (clipped.isEmpty())
        return;
    if (changes_.Add(clipped))
        update(WidgetRectOf(this, clipped));
}

void ImageWidget::CommitChanges()
{
    if (changes_.Empty())
        return;
    const QRegion region = changes_.Take();
    transparentCopy_.MarkOutOfDate(region);
    update(WidgetRegionOf(this, region));
}

bool ImageWidget::event(QEvent *event)
{
    if (ChangeBatch::IsHandOver(event)) {
        CommitChanges();
        return true;
    }
    return QWidget::event(event);
}

void ImageWidget::paintEvent(QPaintEvent *event)
{
    // A canvas's white raster not yet drawn on shows only where it is opaque.
    if (raster_.isNull() && canvas_ && !transparent_)
        Raster();
    if (raster_.isNull())
        return;
    if (canvas_)
        canvas_->Flush();
    // Painted before the gathered changes were handed over (a grab, a forced repaint).
    CommitChanges();
    QPainter painter(this);
    if (!transparent_) {
        PaintScaled(painter, this, event->rect(), raster_);
        return;
    }
    if (const QImage *shown = transparentCopy_.UpToDate(raster_))
        PaintScaled(painter, this, event->rect(), *shown);
}

void ImageWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (Control && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        RunHandler(Control->OnClick);
    QWidget::mouseReleaseEvent(event);
}

TImage::TImage(std::string name, std::unique_ptr<Impl> impl) : TControl(std::move(name), std::move(impl)) { }

void TImage::SetTransparent(bool transparent)
{
    WidgetOf(this)->SetTransparent(transparent);
}

bool TImage::Transparent() const
{
    return WidgetOf(this)->Transparent();
}

TCanvas *TImage::Canvas()
{
    return WidgetOf(this)->Canvas();
}
