// SPDX-License-Identifier: GPL-3.0-or-later
// Stands for another driver that keeps the parallel port: claims it through ppdev until a file appears.
//
// Usage: hold_parallel_port DEVICE RELEASE-FILE
// Prints "claimed DEVICE" once the claim holds, then waits until RELEASE-FILE exists, releases the
// port and prints "released DEVICE". Exits 1 when the device cannot be opened or claimed.
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <linux/ppdev.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: hold_parallel_port DEVICE RELEASE-FILE\n");
        return 2;
    }
    const int fd = ::open(argv[1], O_RDWR);
    if (fd < 0 || ::ioctl(fd, PPCLAIM) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    std::printf("claimed %s\n", argv[1]);
    std::fflush(stdout);
    struct stat info {};
    while (::stat(argv[2], &info) != 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ::ioctl(fd, PPRELEASE);
    ::close(fd);
    std::printf("released %s\n", argv[1]);
    return 0;
}
