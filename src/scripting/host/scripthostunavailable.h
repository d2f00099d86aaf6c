#pragma once

#include <QString>

// The error text of a host operation that this build does not offer yet.
QString scriptHostUnavailableText();
