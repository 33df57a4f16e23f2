#pragma once
// How the program's threads end. Where the code starts a thread, a comment says which of
// these it is; nothing else starts one.
//
// Joined. Owned by an object that joins it when it goes (a std::jthread, a std::thread
// member joined in the destructor, a std::future of std::async): the font warm-up, the
// session bus, the display plugin and the window icon of the Runtime; the saving thread of a
// file; the display's identity read ahead; a page's check while it is decoded, and the
// checks of its stretches. A thread that uses Qt belongs to an object that goes before the
// application object (the Runtime's members end before its QApplication), so none outlives
// the window or the program.
//
// Let go. A read that waits on another process: the capture Snapgrab hands over, a paste
// read over X. It works only on what it shares with its asker (a state held by both) and on
// connections and files of its own, with a deadline: it touches no QObject, nothing of the
// application, and no object with a destructor that runs at exit. The asker that goes tells
// it to stop and takes nothing more from it; it may outlive the window that asked, and the
// program's exit may overtake it.
//
// For the whole run. Started once, on state that is never freed, touching nothing else: the
// reaper of the children we start. The program's exit ends it, once Runtime::Exec has ended
// the children.
//
// Qt's own. The page engine's layout and freeing threads (QThread) are counted while they
// run; the viewer asks before it ends whether any still does (HTMLView::Settle) and, while a
// page is still laid out, ends without tearing down. The threads of the audio plugin end
// with it: the synthesiser's is joined when the plugin's statics go at exit and hands its
// sound to the player only while the player lives; libpulse's loop ends with the player,
// which the application object owns.
