// SPDX-License-Identifier: MIT
#include "Layout.h"

#include "ButtonControl.h"
#include "FormWindow.h"
#include "ImageControl.h"
#include "LabelControl.h"
#include "LayoutBinding.h"
#include "Pictures.h"
#include "ShapeControl.h"
#include "TrackBarControl.h"

#include <vector>

namespace {

// The form owns the control at once, so that a row that fails leaves nothing behind.
template <class Control, class Impl> Control *Own(TForm *form, const ControlRow &row, std::unique_ptr<Impl> impl)
{
    auto control = std::make_unique<Control>(row.name, std::move(impl));
    Control *made = control.get();
    form->AddControl(std::move(control));
    return made;
}

// A control of the row's kind in the row's place, before anything sizes it to its
// content: a right-aligned label keeps the right edge placed here. Returns its child
// window, if it has one.
HWND CreateControl(TForm *form, const ControlRow &row, const HandlerTable &handlers)
{
    FormWindow &window = WindowOf(form);
    const TRect place{row.left, row.top, row.width, row.height};
    switch (row.kind) {
    case ControlKind::Image: {
        auto made = std::make_unique<ImageControl>(window, place);
        ImageControl &image = *made;
        TImage *control = Own<TImage>(form, row, std::move(made));
        image.Control = control;
        image.SetAutoSize(row.options.testFlag(coAutoSize));
        if (row.content && *row.content)
            image.SetPicture(LoadPicture(row.content));
        image.SetTransparent(row.options.testFlag(coTransparent));
        image.SetHandCursor(row.options.testFlag(coHandCursor));
        control->OnClick = HandlerNamed(*form, handlers, row.handler);
        return nullptr;
    }
    case ControlKind::Label: {
        auto made = std::make_unique<LabelControl>(window, place);
        LabelControl &label = *made;
        Own<TLabel>(form, row, std::move(made));
        if (row.options.testFlag(coRightAligned))
            label.SetAlignment(taRightJustify);
        label.SetTransparent(row.options.testFlag(coTransparent));
        label.SetFont(row.font);
        label.SetCaption(row.content ? row.content : "");
        return nullptr;
    }
    case ControlKind::Shape: {
        auto made = std::make_unique<ShapeControl>(window, place);
        ShapeControl &shape = *made;
        shape.Control = Own<TShape>(form, row, std::move(made));
        return nullptr;
    }
    case ControlKind::Button: {
        auto made = std::make_unique<ButtonControl>(window, place, row.content ? row.content : "");
        ButtonControl &button = *made;
        TButton *control = Own<TButton>(form, row, std::move(made));
        button.Control = control;
        control->OnClick = HandlerNamed(*form, handlers, row.handler);
        return button.Window();
    }
    case ControlKind::TrackBar: {
        auto made = std::make_unique<TrackBarControl>(window, place);
        TrackBarControl &slider = *made;
        TTrackBar *control = Own<TTrackBar>(form, row, std::move(made));
        if (row.trackBar)
            ApplyTrackBarSettings(*control, *row.trackBar);
        // Bound after the position is set: loading the layout fires no change.
        slider.Control = control;
        control->OnChange = HandlerNamed(*form, handlers, row.handler);
        return slider.Window();
    }
    }
    return nullptr;
}

} // namespace

void LoadLayout(
    TForm *form, const FormSettings &settings, const ControlRow *rows, int count, const HandlerTable &handlers)
{
    ApplyFormSettings(form, settings);
    std::vector<HWND> windows;
    for (int i = 0; i < count; ++i) {
        const HWND window = CreateControl(form, rows[i], handlers);
        if (window && rows[i].tabOrder < 0)
            SetWindowLongPtrW(window, GWL_STYLE, GetWindowLongPtrW(window, GWL_STYLE) & ~LONG_PTR(WS_TABSTOP));
        windows.push_back(window);
    }
    // The dialog keys go through the child windows in their z-order: it is made the tab order.
    HWND previous = nullptr;
    for (const int row : TabOrder(rows, count)) {
        const HWND window = windows[std::size_t(row)];
        if (!window)
            continue;
        if (!previous)
            WindowOf(form).SetFirstFocus(window);
        SetWindowPos(window, previous ? previous : HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        previous = window;
    }
}
