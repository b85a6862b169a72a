#pragma once
// A text view over an untitled buffer of its own, for the main window until the workspace's
// editor area takes its place.
class QWidget;

QWidget *makeScratchEditor(QWidget *parent = nullptr);
