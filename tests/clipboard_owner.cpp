// Another program on the X desktop that owns the clipboard and the primary
// selection, for the tests of what a paste takes from them:
//   clipboard_owner text TEXT [SELECTION]
//                                 offers TEXT as UTF-8 text; with
//                                 CLIPBOARD or PRIMARY, in that one only
//   clipboard_owner image         offers only a PNG image, and names it
//                                 when asked what it offers
//   clipboard_owner bare-image    offers only a PNG image, and answers no
//                                 question of what it offers, as some do
//   clipboard_owner hung [MS]     offers text but never sends it, as a
//                                 program that hangs; with MS, it is killed
//                                 that many milliseconds after it is first
//                                 asked for the text (as the user ends a
//                                 program that does not answer)
// It says "ready" on its output once it owns them, and quits, giving them
// up with its window, when its input ends or has a line.
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t atom = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return atom;
}

// A PNG of one red pixel.
const unsigned char kPng[] = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00, 0x00, 0x90, 0x77, 0x53, 0xDE, 0x00, 0x00, 0x00,
    0x0C, 0x49, 0x44, 0x41, 0x54, 0x08, 0xD7, 0x63, 0xF8, 0xCF, 0xC0, 0x00, 0x00, 0x03, 0x01, 0x01, 0x00, 0x18,
    0xDD, 0x8D, 0xB0, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};

}  // namespace

int main(int argc, char** argv) {
    const std::string kind = argc > 1 ? argv[1] : "";
    if (argc < 2 || (kind == "text" && argc < 3) ||
        (kind != "text" && kind != "image" && kind != "bare-image" && kind != "hung")) {
        std::fprintf(stderr, "usage: clipboard_owner text TEXT [CLIPBOARD|PRIMARY] | image | bare-image | hung [MS]\n");
        return 2;
    }
    const int killedAfter = kind == "hung" && argc > 2 ? std::atoi(argv[2]) : -1;
    using Clock = std::chrono::steady_clock;
    Clock::time_point killedAt = Clock::time_point::max();
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "clipboard_owner: no X server\n");
        return 1;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t window = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      screen->root_visual, 0, nullptr);

    const xcb_atom_t targets = Atom(c, "TARGETS");
    struct Offer {
        xcb_atom_t type;
        std::string bytes;
    };
    std::vector<Offer> offers;
    if (kind == "text" || kind == "hung") {
        const char* text = kind == "text" ? argv[2] : "ei koskaan";
        for (const char* name : {"UTF8_STRING", "text/plain;charset=utf-8"}) offers.push_back({Atom(c, name), text});
    } else {
        offers.push_back({Atom(c, "image/png"), std::string(reinterpret_cast<const char*>(kPng), sizeof kPng)});
    }
    const bool namesTargets = kind != "bare-image";

    std::vector<xcb_atom_t> selections{Atom(c, "CLIPBOARD"), XCB_ATOM_PRIMARY};
    if (kind == "text" && argc > 3) selections = {Atom(c, argv[3])};
    for (xcb_atom_t s : selections) xcb_set_selection_owner(c, window, s, XCB_CURRENT_TIME);
    for (xcb_atom_t s : selections) {
        xcb_get_selection_owner_reply_t* r = xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, s), nullptr);
        const bool owns = r && r->owner == window;
        std::free(r);
        if (!owns) {
            std::fprintf(stderr, "clipboard_owner: could not take the selection\n");
            return 1;
        }
    }
    std::printf("ready\n");
    std::fflush(stdout);

    pollfd fds[2] = {{xcb_get_file_descriptor(c), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
    for (;;) {
        while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
            if ((e->response_type & 0x7F) == XCB_SELECTION_REQUEST) {
                const auto* r = reinterpret_cast<xcb_selection_request_event_t*>(e);
                xcb_atom_t property = r->property ? r->property : r->target;
                if (r->target == targets && namesTargets) {
                    std::vector<xcb_atom_t> atoms{targets};
                    for (const Offer& o : offers) atoms.push_back(o.type);
                    xcb_change_property(c, XCB_PROP_MODE_REPLACE, r->requestor, property, XCB_ATOM_ATOM, 32,
                                        uint32_t(atoms.size()), atoms.data());
                } else if (kind == "hung") {
                    if (killedAfter >= 0 && killedAt == Clock::time_point::max())
                        killedAt = Clock::now() + std::chrono::milliseconds(killedAfter);
                    std::free(e);
                    continue;  // no answer
                } else {
                    const Offer* offer = nullptr;
                    for (const Offer& o : offers)
                        if (o.type == r->target) offer = &o;
                    if (offer)
                        xcb_change_property(c, XCB_PROP_MODE_REPLACE, r->requestor, property, offer->type, 8,
                                            uint32_t(offer->bytes.size()), offer->bytes.data());
                    else
                        property = XCB_ATOM_NONE;  // refused
                }
                xcb_selection_notify_event_t notify{};
                notify.response_type = XCB_SELECTION_NOTIFY;
                notify.time = r->time;
                notify.requestor = r->requestor;
                notify.selection = r->selection;
                notify.target = r->target;
                notify.property = property;
                xcb_send_event(c, 0, r->requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&notify));
                xcb_flush(c);
            }
            std::free(e);
        }
        if (xcb_connection_has_error(c)) return 1;
        xcb_flush(c);
        int wait = -1;
        if (killedAt != Clock::time_point::max()) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(killedAt - Clock::now()).count();
            if (left <= 0) std::raise(SIGKILL);
            wait = int(left);
        }
        if (::poll(fds, 2, wait) < 0) return 1;
        if (fds[1].revents) break;  // a line, or the input's end
    }
    xcb_disconnect(c);
    return 0;
}
