// SPDX-License-Identifier: GPL-3.0-or-later
// The information window's close request on a bare X server (no window
// manager): opened with a real click on "Дополнительно", then sent
// WM_DELETE_WINDOW, what a close box sends, by another X client, at a
// spread of moments after the click. Every request hides it. Run with and
// without the accessibility bus (CTest registers both).
#include "earth/form1.h"
#include "infos/form2.h"
#include "support/program.h"
#include "support/xdo.h"

#include <QApplication>
#include <QTest>

#include <xcb/xcb.h>

#include <cstring>

namespace {

constexpr int Tries = 50;

// A client of its own, as a window manager is, that sends the request. It
// stays connected: a client that closes its connection right after sending
// loses what the server has not yet read from it, and the window never
// hears of the request.
class TCloseSender {
public:
    TCloseSender()
        : FConnection(xcb_connect(nullptr, nullptr))
    {
        FProtocols = Atom("WM_PROTOCOLS");
        FDelete = Atom("WM_DELETE_WINDOW");
    }
    ~TCloseSender() { xcb_disconnect(FConnection); }
    TCloseSender(const TCloseSender&) = delete;
    TCloseSender& operator=(const TCloseSender&) = delete;

    bool Ready() const { return !xcb_connection_has_error(FConnection) && FProtocols && FDelete; }

    void RequestClose(WId window)
    {
        xcb_client_message_event_t message;
        std::memset(&message, 0, sizeof message);
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = xcb_window_t(window);
        message.type = FProtocols;
        message.data.data32[0] = FDelete;
        message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(FConnection, false, xcb_window_t(window), XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&message));
        xcb_flush(FConnection);
    }

private:
    xcb_atom_t Atom(const char* Name)
    {
        auto cookie = xcb_intern_atom(FConnection, false, uint16_t(std::strlen(Name)), Name);
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(FConnection, cookie, nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return atom;
    }

    xcb_connection_t* FConnection;
    xcb_atom_t FProtocols = XCB_ATOM_NONE;
    xcb_atom_t FDelete = XCB_ATOM_NONE;
};

} // namespace

class TestX11BareInfoClose : public QObject {
    Q_OBJECT

private slots:
    void everyCloseRequestHidesTheWindow()
    {
        // As the program starts: shown, never activated, the information
        // window built by the event loop after the first paint.
        testing::Program program(testing::Program::InfoWindowDeferred);
        TForm1* f = program.Main();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QTRY_VERIFY(Form2 != nullptr);
        TCloseSender sender;
        QVERIFY(sender.Ready());
        for (int attempt = 0; attempt < Tries; ++attempt) {
            QVERIFY(testing::XClick(f->Button1));
            QTRY_VERIFY(Form2->isVisible());
            // From 0.3 s to 1.5 s after the click, spread over the tries.
            QTest::qWait(300 + attempt * 1200 / (Tries - 1));
            sender.RequestClose(Form2->winId());
            QTRY_VERIFY2(!Form2->isVisible(), qPrintable(QStringLiteral("try %1").arg(attempt + 1)));
        }
    }
};

QTEST_MAIN(TestX11BareInfoClose)
#include "test_x11_bare_info_close.moc"
