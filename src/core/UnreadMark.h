#pragma once
// The mark of one of the user's files that this run has not read: while it is set the run
// holds none of the file's data, and the file's saving step leaves the file byte for byte.
// The start-up's first step ("Unread") sets it; what reads the file or makes its data in
// this run clears it, and so does its subsystem's reset. Each owner of such a file keeps one
// and hands it out by reference.

class UnreadMark {
public:
    void mark() { unread_ = true; }
    void clear() { unread_ = false; }
    bool isMarked() const { return unread_; }

private:
    bool unread_ = false;
};
