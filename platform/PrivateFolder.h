#pragma once
// The per-user folder for every file the program writes under a fixed name for itself
// (settings snapshot, metafile pages, exchange files, downloads, viewer pages).
// Created with mode 0700 below XDG_RUNTIME_DIR, or as a private temporary folder;
// never a fixed name straight in /tmp.

#include <QString>

namespace platform {

// Absolute path with a trailing '/'. Created on first use.
QString privateFolder();

// Absolute path of a file of that name in the private folder.
QString privateFile(const QString& name);

// A per-user folder with the same path in every process of the user, 0700: where programs
// of the same user meet (the peers' sockets). Empty when no such folder can be made safely.
QString userMeetingFolder();

} // namespace platform
