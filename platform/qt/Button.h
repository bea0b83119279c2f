// SPDX-License-Identifier: MIT
// A push button with a click handler.
#pragma once

#include "EventHandler.h"

#include <QPushButton>
#include <functional>

class TButton : public QPushButton
{
    Q_OBJECT

public:
    explicit TButton(QWidget *parent = nullptr) : QPushButton(parent)
    {
        setAutoDefault(false);
        setFocusPolicy(Qt::StrongFocus);
        connect(this, &QPushButton::clicked, this, [this] { RunHandler(OnClick); });
    }

    std::function<void()> OnClick;
};
