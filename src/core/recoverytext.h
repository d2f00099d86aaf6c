#pragma once

#include <QCoreApplication>

// The messages of the recovery code, wherever they are raised, share the context "Recovery".
struct RecoveryText
{
    Q_DECLARE_TR_FUNCTIONS(Recovery)
};
