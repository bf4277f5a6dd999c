#pragma once
// The layer's own message kinds and limits. Every message travels on channel 0, reliable and ordered, framed as
// [packed length][kind byte][body]; the frames of one frame's sends share packets.
#include <cstddef>
#include <cstdint>

namespace tv {

/// Raised whenever the wire form or the handshake changes: peers of another protocol are refused.
inline constexpr uint32_t kNetProtocolVersion = 1;
inline constexpr size_t kMaxMessageBytes = 4096;    ///< kind and body; a longer message is dropped
inline constexpr size_t kPacketBytes = 32 * 1024;   ///< frames are cut into packets of about this size

enum class NetMsg : uint8_t {
  Hello = 1,  // client -> server: protocol version, schema hash
  Welcome,    // server -> client: the client's slot
  Spawn,      // net id, template path, owner slot + 1, is player, position, rotation, every synced field
  Destroy,    // net id
  Owner,      // net id, owner slot + 1
  Command,    // client -> server: net id, component index, method index, arguments
  Rpc,        // server -> client: as a command
  Sync,       // server -> client: net id, then per synced component a dirty mask and the fields it names
};

/// Why a connection ended or was refused; travels as the ENet disconnect data.
enum class NetReason : uint32_t { None = 0, Full, Version, Flood, BadMessages, ServerStopped, Left, NoHello };
const char* NetReasonText(NetReason r);

}  // namespace tv
