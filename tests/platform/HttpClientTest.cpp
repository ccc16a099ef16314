/*
 * Tests CurlHttpClient against a real loopback server, and ScriptedHttpClient without any network.
 * Each curl test starts its requests and hands the transfers to pump, which calls update until
 * they are done. The handlers run on the server's threads, and a Gate lets a test decide when they
 * answer.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "platform/LoopbackHttpServer.h"
#include "platform/desktop/CurlHttpClient.h"
#include "platform/scripted/ScriptedHttpClient.h"

namespace ovandrel {
namespace {

class CurlHttpClientTest : public ::testing::Test {
protected:
    // Drives the client as the frame loop would, until the transfer ends.
    void pump(const std::shared_ptr<const HttpTransfer>& transfer) {
        // The limit turns a transfer that hangs into a failed test. The steady clock is not moved
        // by changes to the system's time.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!transfer->done() && std::chrono::steady_clock::now() < giveUp) {
            client().update();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(transfer->done()) << "the transfer never ended";
    }

    HttpClient& client() { return curl_; }

    // Holds the server's handlers until the test lets them answer. A handler may still be entered after the client
    // has given up, so what it waits on outlives the test.
    struct Gate {
        std::mutex mutex;
        std::condition_variable released;
        bool open = false;

        void wait() {
            std::unique_lock lock(mutex);
            // The condition covers a release that came before the wait, as well as a wake-up
            // without cause.
            released.wait(lock, [this] { return open; });
        }
        void release() {
            {
                const std::lock_guard lock(mutex);
                open = true;
            }
            // Notified after the lock is dropped, so a woken handler can take the mutex at once.
            released.notify_all();
        }
    };

    // Declared before curl_, so the client is destroyed while the server is still there.
    testing::LoopbackHttpServer web;

private:
    CurlHttpClient curl_;
};

TEST_F(CurlHttpClientTest, GetReturnsStatusAndBodyWithoutBlockingTheFrame) {
    // Neither page answers before both requests are out, however quick the machine.
    const auto gate = std::make_shared<Gate>();
    web.server.Get("/api/pkey.php", [gate](const httplib::Request&, httplib::Response& response) {
        gate->wait();
        response.set_content("ciphered key", "text/plain");
    });
    web.server.Get("/missing", [gate](const httplib::Request&, httplib::Response& response) {
        gate->wait();
        response.status = 404;
        response.set_content("no such page", "text/plain");
    });
    web.start();

    const auto key = client().get(web.url("/api/pkey.php"));
    const auto missing = client().get(web.url("/missing"));
    // The gate is still shut, so get must have returned without waiting for an answer.
    EXPECT_FALSE(key->done());
    EXPECT_FALSE(missing->done());
    EXPECT_EQ(client().running(), 2);
    gate->release();
    pump(key);
    pump(missing);
    EXPECT_EQ(key->status(), 200);
    EXPECT_EQ(key->body(), "ciphered key");
    EXPECT_EQ(key->error(), "");
    EXPECT_EQ(missing->status(), 404);
    // An error page fills the error text but keeps its status; when no answer comes at all, the
    // status is 0, as in the tests of silence and refusal below.
    EXPECT_EQ(missing->error(), "HTTP 404");
    EXPECT_EQ(client().running(), 0);
}

TEST_F(CurlHttpClientTest, FormPostOfALargeSaveArrivesWhole) {
    std::string received;
    std::string contentType;
    // Taking a content reader gives the handler the raw body, to compare byte for byte. An
    // ordinary httplib handler also limits a form body to 8192 bytes by default, and this one is
    // over 40000.
    web.server.Post("/cloudSave2.php", [&](const httplib::Request& request, httplib::Response& response,
                                           const httplib::ContentReader& reader) {
        contentType = request.get_header_value("Content-Type");
        reader([&](const char* data, std::size_t length) {
            received.append(data, length);
            return true;
        });
        response.set_content("{}", "application/json");
    });
    web.start();

    // After the long run come characters that would spoil an unencoded form: & and = divide
    // fields, + reads as a space and % opens an escape.
    const std::string save = "{\"sheepData\":\"" + std::string(40000, 'w') + "\"} & = + % ü%&";
    const HttpForm form = {{"game", "g1"}, {"accessToken", "t o+k"}, {"save", save}};
    const auto post = client().post(web.url("/cloudSave2.php"), form);
    pump(post);
    EXPECT_EQ(post->status(), 200);
    EXPECT_EQ(contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(received, HttpClient::encodeForm(form));

    httplib::Params decoded;
    httplib::detail::parse_query_text(received, decoded);
    EXPECT_EQ(decoded.find("save")->second, save);
    // A + sent as it stands would be decoded to a space, so this shows that the two were kept
    // apart.
    EXPECT_EQ(decoded.find("accessToken")->second, "t o+k");
}

TEST_F(CurlHttpClientTest, SilentServerEndsInATimeOut) {
    const auto gate = std::make_shared<Gate>();
    web.server.Get("/silent", [gate](const httplib::Request&, httplib::Response&) { gate->wait(); });
    web.start();

    // Far below pump's twenty seconds, so it is the client's own limit that ends the transfer.
    const auto silent = client().get(web.url("/silent"), 0.2);
    pump(silent);
    EXPECT_EQ(silent->status(), 0);
    EXPECT_NE(silent->error(), "");
    // The handler is still waiting on a server thread. Without this the server's destructor would
    // wait for it forever.
    gate->release();
}

TEST_F(CurlHttpClientTest, LoopbackBypassesTheProxy) {
    web.server.Get("/", [](const httplib::Request&, httplib::Response& response) { response.set_content("ok", "x"); });
    web.start();
    // A proxy that nobody answers: a request sent through it could only fail.
    ::setenv("http_proxy", "http://127.0.0.1:9", 1);
    ::setenv("HTTP_PROXY", "http://127.0.0.1:9", 1);
    // The proxy variables stay set until the transfer has ended and are then cleared, so that
    // later tests in the process do not see them.
    const auto transfer = client().get(web.url("/"));
    pump(transfer);
    ::unsetenv("http_proxy");
    ::unsetenv("HTTP_PROXY");
    EXPECT_EQ(transfer->body(), "ok");
}

TEST_F(CurlHttpClientTest, OnlyWebAddressesAreFetched) {
    // libcurl itself knows the file and ftp schemes, so refusing them is up to the client.
    for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/", "not an address"}) {
        const auto transfer = client().get(url);
        pump(transfer);
        EXPECT_NE(transfer->error(), "") << url;
        EXPECT_EQ(transfer->body(), "") << url;
    }
}

TEST_F(CurlHttpClientTest, RefusedConnectionIsAnError) {
    web.start();
    const std::string url = web.url("/");
    // The address was taken while the server ran; now nobody listens on that port.
    web.server.stop();
    const auto transfer = client().get(url);
    pump(transfer);
    EXPECT_EQ(transfer->status(), 0);
    EXPECT_NE(transfer->error(), "");
}

TEST(ScriptedHttpClient, RecordsRequestsForTheTestToAnswer) {
    ScriptedHttpClient scripted;
    HttpClient& client = scripted;
    const auto transfer = client.post("http://web/cloudSave2.php", {{"game", "g"}, {"save", "a b%&"}}, 15);
    // A space becomes %20 and not +, while % becomes %25 and & becomes %26, so the value cannot be
    // split into another field.
    EXPECT_EQ(scripted.last().body, "game=g&save=a%20b%25%26");
    EXPECT_EQ(client.running(), 1);
    // The answer ends the transfer on the spot, with no update in between.
    scripted.last().answer("{\"error\":\"busy\"}", 503);
    EXPECT_TRUE(transfer->done());
    EXPECT_EQ(transfer->error(), "HTTP 503");
    EXPECT_EQ(transfer->body(), "{\"error\":\"busy\"}");
    EXPECT_EQ(client.running(), 0);
}

}  // namespace
}  // namespace ovandrel
