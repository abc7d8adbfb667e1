#pragma once
// The two line-oriented settings files in the Preferences folder: "vostkd.ini" (main
// settings, channel 100) and "brskdv.ini" (MIDI settings, channel 101). One value per
// line at a fixed position; numbers in decimal, flags "on"/"off".

#include "core/UnreadMark.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace Additions_Module {
constexpr int MainSettingsChannel = 100;
constexpr int MidiSettingsChannel = 101;
constexpr int MainSettingsLines = 52;
constexpr int MidiSettingsLines = 24;
// The category names in the main file: CategoryLineCount lines from CategoryFirstLine on.
constexpr int CategoryFirstLine = 10;
constexpr int CategoryLineCount = 32;

// The file of a channel, or empty for a channel that names no file.
QString settingsFilePath(int channel);

// Writes the lines, each followed by a line feed, atomically. False when the channel
// names no file or the write failed (the old file is then left as it was).
bool Write_TextFile(int channel, const QStringList &lines);

// Fills lines[0..capacity-1] from the file; lines beyond capacity are ignored. Elements
// after the last line read keep what they held. A line longer than its bound is cut to it
// (core/TextBound.h: the category names of the main file to NameBytes, any other line to
// LineBytes), and the lines after it are read as usual. False when the file cannot be read.
bool Read_TextFile(int channel, QString *lines, int capacity);

// "R" reads the main settings file into the properties, "W" writes them (nothing while the
// file is unread, see below); the result is false only when a write failed.
bool ReadWriteIni(const QString &mode);
// The same for the MIDI settings file (its properties belong to the MIDI layer: midi/MidiSettings.cpp).
bool ReadWriteMidi(const QString &mode);

// The mark of "vostkd.ini" (core/UnreadMark.h): cleared when the file is read with an
// edition in it or the edition is chosen. While it is set "W" leaves the file as it is.
UnreadMark &mainSettingsUnread();
void reset();

// Flag lines: "on" and "off", read in any case.
QString flagLine(bool v);
bool isOnLine(const QString &line);
bool isOffLine(const QString &line);

// A number line: decimal text truncated toward zero; anything not starting with a number is 0.
std::int64_t lineToInteger(const QString &line);
}

namespace app_module {
void StartMeUp();
}
