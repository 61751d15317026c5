/*
 * Picks the engine server by probing candidate hosts with one ICMP echo each, and builds the
 * engine's configuration text. PingHost resolves the host to IPv4, opens an ICMP socket, sends a
 * header-only echo request with a random identifier and sequence, and reads packets until
 * IsOurReply accepts one or the deadline passes. SelectServer keeps the first candidate whose
 * probe does not return -1.
 */
#include "engine/ServerSelection.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/ip.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>
#include <random>

#include "base/FileDescriptor.h"

namespace velarn {
namespace {

// A dotted address is used as it is, without a lookup; for a name, only the first IPv4 result of
// getaddrinfo is taken.
std::optional<in_addr> ResolveIpv4(const std::string& host) {
  in_addr address{};
  if (inet_pton(AF_INET, host.c_str(), &address) == 1) return address;
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_RAW;
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || found == nullptr) return std::nullopt;
  address = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr;
  freeaddrinfo(found);
  return address;
}

// Internet checksum: bytes summed as big-endian 16-bit words, carries folded back in, then
// complemented. Example: a sum of 0x12345 folds to 0x2345 + 0x1 = 0x2346, giving 0xDCB9.
std::uint16_t Checksum(const unsigned char* data, std::size_t size) {
  std::uint32_t sum = 0;
  for (std::size_t i = 0; i + 1 < size; i += 2) sum += static_cast<std::uint32_t>(data[i] << 8 | data[i + 1]);
  // An odd last byte counts as the high byte of a word whose low byte is zero.
  if (size % 2 != 0) sum += static_cast<std::uint32_t>(data[size - 1] << 8);
  while (sum >> 16) sum = (sum & 0xFFFF) + (sum >> 16);
  return static_cast<std::uint16_t>(~sum);
}

// A reply matches when it is an echo reply with our sequence number (and, on a raw socket,
// which sees every ICMP packet of the machine, our identifier and the probed source).
bool IsOurReply(const unsigned char* packet, std::size_t size, bool raw, std::uint16_t id,
                std::uint16_t sequence, const sockaddr_in& from, const in_addr& target) {
  if (raw) {
    if (size < sizeof(ip)) return false;
    // IPv4 header length comes from the low nibble of the first byte, in 4-byte words: 0x45 gives
    // 20 bytes, and options make it longer.
    const std::size_t header = static_cast<std::size_t>(packet[0] & 0x0F) * 4;
    if (header < sizeof(ip) || size < header + ICMP_MINLEN) return false;
    if (from.sin_addr.s_addr != target.s_addr) return false;
    packet += header;
    size -= header;
  }
  if (size < ICMP_MINLEN) return false;
  const std::uint16_t got_id = static_cast<std::uint16_t>(packet[4] << 8 | packet[5]);
  const std::uint16_t got_sequence = static_cast<std::uint16_t>(packet[6] << 8 | packet[7]);
  // A datagram socket's identifier is set by the kernel, which also filters replies by it.
  return packet[0] == ICMP_ECHOREPLY && got_sequence == sequence && (!raw || got_id == id);
}

// `raw` tells the caller which kind was opened, because a raw socket hands replies over with their
// IP header in front.
int OpenIcmpSocket(bool& raw) {
  raw = false;
  const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP);
  if (fd >= 0) return fd;
  // WORKAROUND: where net.ipv4.ping_group_range leaves us out the datagram socket is refused;
  // a raw socket works with CAP_NET_RAW.
  raw = true;
  return socket(AF_INET, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_ICMP);
}

}  // namespace

std::int32_t PingHost(const std::string& host, int timeout_ms) {
  const auto target = ResolveIpv4(host);
  if (!target) return -1;

  bool raw = false;
  FileDescriptor icmp(OpenIcmpSocket(raw));
  const int fd = icmp.Get();
  if (fd < 0) return -1;

  std::random_device random;
  const auto id = static_cast<std::uint16_t>(random());
  const auto sequence = static_cast<std::uint16_t>(random());
  std::array<unsigned char, ICMP_MINLEN> request{};
  request[0] = ICMP_ECHO;
  request[4] = static_cast<unsigned char>(id >> 8);
  request[5] = static_cast<unsigned char>(id);
  request[6] = static_cast<unsigned char>(sequence >> 8);
  request[7] = static_cast<unsigned char>(sequence);
  // The checksum is taken while bytes 2 and 3 are still zero from value-initialisation, and only
  // then stored there.
  const std::uint16_t sum = Checksum(request.data(), request.size());
  request[2] = static_cast<unsigned char>(sum >> 8);
  request[3] = static_cast<unsigned char>(sum);

  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_addr = *target;
  const auto sent_at = std::chrono::steady_clock::now();
  if (sendto(fd, request.data(), request.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to) < 0) {
    return -1;
  }
  // The deadline counts from the send, so time spent reading other packets uses up the same
  // budget.
  const auto deadline = sent_at + std::chrono::milliseconds(timeout_ms);
  std::array<unsigned char, 1500> reply{};
  for (;;) {
    const auto now = std::chrono::steady_clock::now();
    if (now >= deadline) return -1;
    // Rounded up so that a remainder under one millisecond waits 1 ms instead of 0, which would
    // make poll return at once and the loop spin: 0.4 ms left waits 1 ms.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - now).count();
    pollfd wait{fd, POLLIN, 0};
    const int ready = poll(&wait, 1, static_cast<int>(left));
    if (ready < 0 && errno != EINTR) return -1;
    if (ready <= 0) continue;
    sockaddr_in from{};
    socklen_t from_size = sizeof from;
    const ssize_t n = recvfrom(fd, reply.data(), reply.size(), 0, reinterpret_cast<sockaddr*>(&from), &from_size);
    if (n < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      return -1;
    }
    const auto arrived = std::chrono::steady_clock::now();
    // A reply read after the deadline counts as no reply, even when it is ours.
    if (arrived > deadline) return -1;
    if (IsOurReply(reply.data(), static_cast<std::size_t>(n), raw, id, sequence, from, *target)) {
      return static_cast<std::int32_t>(
          std::chrono::duration_cast<std::chrono::milliseconds>(arrived - sent_at).count());
    }
  }
}

Text SelectServer(const HostProber& probe) {
  // Tried in this order; with PingHost each unanswered candidate can take up to kProbeTimeoutMs,
  // so four of them take up to 12 s.
  for (std::string_view host : {kEngineHost, kEngineAddress1, kEngineAddress2, kEngineAddress3}) {
    if (probe(std::string(host), kProbeTimeoutMs) != -1) return Text(host) + ":80/index.htm";
  }
  // With no answer the host name is kept, with port 1028 in place of 80.
  return Text(kEngineHost) + ":1028/index.htm";
}

// Keys come in this fixed order, comma-separated; the URL goes in as given.
Text EngineConfig(std::string_view server_url) {
  Text config = "server_url=";
  config += server_url;
  config += ",appid=";
  config += kAppId;
  config += ",timeout=";
  config += kEngineTimeout;
  config += ",coding_libs=";
  config += kCodingLibs;
  config += ",max_text_size=";
  config += kMaxTextSize;
  return config;
}

}  // namespace velarn
