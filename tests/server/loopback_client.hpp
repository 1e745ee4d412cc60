#pragma once

// Small Beast clients for tests against the real server on loopback. Every
// wait has a generous safety limit so a broken server fails a test instead
// of hanging it; no test asserts on timing.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "net.hpp"

namespace quorvane_signal::testing_support {

constexpr std::chrono::seconds safety_limit{10};

// Runs io until `done` is set or the safety limit passes.
inline bool run_until(net::io_context& io, const bool& done) {
  io.restart();
  const auto deadline = std::chrono::steady_clock::now() + safety_limit;
  while (!done && std::chrono::steady_clock::now() < deadline) {
    io.run_for(std::chrono::milliseconds(50));
    io.restart();
  }
  return done;
}

struct handshake_options {
  std::string target = "/";
  std::optional<std::string> origin;
};

class ws_client {
 public:
  explicit ws_client(unsigned short port) : port_(port), ws_(io_) {}

  // Returns the HTTP status of the upgrade answer (101 on success).
  unsigned connect(const handshake_options& options = {}) {
    boost::system::error_code ec;
    ws_.next_layer().connect(tcp::endpoint(net::ip::make_address("127.0.0.1"), port_), ec);
    if (ec) return 0;
    ws_.set_option(websocket::stream_base::decorator([origin = options.origin](websocket::request_type& req) {
      if (origin) req.set(http::field::origin, *origin);
    }));
    websocket::response_type response;
    ws_.handshake(response, "127.0.0.1:" + std::to_string(port_), options.target, ec);
    return response.result_int();
  }

  void send(const std::string& text) {
    boost::system::error_code ec;
    ws_.text(true);
    ws_.write(net::buffer(text), ec);
    last_send_error = ec;
  }

  void send(const nlohmann::json& message) { send(message.dump()); }

  void send_binary(const std::string& bytes) {
    boost::system::error_code ec;
    ws_.binary(true);
    ws_.write(net::buffer(bytes), ec);
    ws_.text(true);
    last_send_error = ec;
  }

  void register_as(const std::string& id, const std::string& hostname = "Linux PC",
                   const std::string& platform = "Linux x86_64") {
    send(nlohmann::json{{"type", "register"}, {"id", id}, {"hostname", hostname}, {"platform", platform}});
  }

  // The next text frame, or nullopt when the socket closed (see close_code).
  std::optional<std::string> receive() {
    bool done = false;
    boost::system::error_code result;
    buffer_.clear();
    ws_.async_read(buffer_, [&](boost::system::error_code ec, std::size_t) {
      result = ec;
      done = true;
    });
    if (!run_until(io_, done)) {
      ADD_FAILURE() << "no frame and no close within the safety limit";
      ws_.next_layer().close();
      io_.restart();
      io_.run();
      return std::nullopt;
    }
    if (result) {
      read_error = result;
      return std::nullopt;
    }
    return beast::buffers_to_string(buffer_.cdata());
  }

  nlohmann::json receive_json() {
    auto text = receive();
    if (!text) return nlohmann::json{{"closed", close_code()}};
    return nlohmann::json::parse(*text);
  }

  // Proves that nothing else was queued for this client: the answer to an
  // unknown type must be the very next frame.
  void expect_nothing_queued() {
    send(std::string(R"({"type":"probe"})"));
    EXPECT_EQ(receive_json(), (nlohmann::json{{"type", "error"}, {"message", "Unknown message type"}}));
  }

  unsigned close_code() const { return ws_.reason().code; }

  void close() {
    boost::system::error_code ec;
    ws_.close(websocket::close_code::normal, ec);
  }

  // Drops the TCP connection without a closing handshake.
  void drop() {
    boost::system::error_code ec;
    ws_.next_layer().close(ec);
  }

  // Reads the raw TCP stream below the WebSocket layer, so control frames
  // such as pings are never answered, until the server ends the connection.
  // Returns the number of bytes seen and the error that ended the stream.
  std::pair<std::size_t, boost::system::error_code> read_raw_until_closed() {
    std::size_t total = 0;
    boost::system::error_code end;
    bool done = false;
    std::array<char, 512> data;
    std::function<void(boost::system::error_code, std::size_t)> on_read =
        [&](boost::system::error_code ec, std::size_t n) {
          total += n;
          if (ec) {
            end = ec;
            done = true;
            return;
          }
          ws_.next_layer().async_read_some(net::buffer(data), on_read);
        };
    ws_.next_layer().async_read_some(net::buffer(data), on_read);
    if (!run_until(io_, done)) {
      ADD_FAILURE() << "the server kept the silent socket open past the safety limit";
      drop();
      io_.restart();
      io_.run();
    }
    return {total, end};
  }

  boost::system::error_code last_send_error;
  boost::system::error_code read_error;

 private:
  unsigned short port_;
  net::io_context io_;
  websocket::stream<tcp::socket> ws_;
  beast::flat_buffer buffer_;
};

struct http_answer {
  unsigned status = 0;
  std::string content_type;
  std::string body;
  http::response<http::string_body> full;
};

inline http_answer http_request(unsigned short port, http::verb method, const std::string& target) {
  net::io_context io;
  tcp::socket socket(io);
  socket.connect(tcp::endpoint(net::ip::make_address("127.0.0.1"), port));
  http::request<http::empty_body> req{method, target, 11};
  req.set(http::field::host, "127.0.0.1:" + std::to_string(port));
  http::write(socket, req);
  beast::flat_buffer buffer;
  http::response_parser<http::string_body> parser;
  parser.skip(method == http::verb::head);
  http::read(socket, buffer, parser);
  http_answer answer;
  answer.full = parser.release();
  answer.status = answer.full.result_int();
  answer.content_type = std::string(answer.full[http::field::content_type]);
  answer.body = answer.full.body();
  return answer;
}

}  // namespace quorvane_signal::testing_support
