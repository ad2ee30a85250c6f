#pragma once
// Opening a file that must be a regular file: templates and reports. A named
// pipe, a device, a socket or a directory in its place is refused at once,
// never waited on, read, written or truncated: the open does not block and
// the type is checked on the open descriptor before anything else.
#include <string>

namespace kelvo {

// Opens path for reading. Returns a blocking, close-on-exec descriptor, or -1
// with errno set (EINVAL for a file that is not a regular file).
int OpenRegularFileForReading(const std::string& path);

// Opens path for writing, creating it (0666 less the umask) when it does not
// exist, and empties it once it is known to be a regular file. Returns a
// blocking, close-on-exec descriptor, or -1 with errno set (EINVAL for a file
// that is not a regular file).
int CreateRegularFileForWriting(const std::string& path);

}  // namespace kelvo
