// SPDX-License-Identifier: MIT
#include "ButtonWidget.h"

#include "EventHandler.h"

// Each Qt click runs, through RunHandler, the OnClick that Control's button holds at that moment.
ButtonWidget::ButtonWidget(QWidget *parent) : QPushButton(parent)
{
    setAutoDefault(false);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QPushButton::clicked, this, [this] {
        // Control starts out null, and a click before it is set does nothing.
        if (Control)
            RunHandler(Control->OnClick);
    });
}

TButton::TButton(std::string name, std::unique_ptr<Impl> impl) : TControl(std::move(name), std::move(impl)) { }
