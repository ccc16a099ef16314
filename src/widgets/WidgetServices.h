#pragma once

#include <functional>
#include <string>

namespace ovandrel {

class Alerts;
class Random;
class WebBrowser;

/// The services of the system that the shared widgets use: the browser for links, the system's dialogs, the way to
/// end the game, and dice. The game puts them in place at start-up; without them links open nothing and no dialog
/// shows.
class WidgetServices {
public:
    static void use(WebBrowser& browser, Alerts& alerts, std::function<void()> quit);
    static void clear();

    static WebBrowser* browser();
    static Alerts* alerts();
    /// Opens `url` in the player's browser, if there is one.
    static void openURL(const std::string& url);
    static void quit();

    /// The dice of the widgets' looks (blinks, a random portrait); a test loads its own.
    static Random& random();
    static void useRandom(Random& random);
};

}  // namespace ovandrel
