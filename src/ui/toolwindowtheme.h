#pragma once

class QWidget;
class Theme;

// Gives a tool window the theme's colours: its background and texts, its input fields, its
// buttons and the selection. A colour the theme leaves invalid keeps the window's own.
void applyToolWindowTheme(QWidget *window, const Theme &theme);
