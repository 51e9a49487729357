// Runs the seeds of a fuzz target through its entry point without libFuzzer:
// every regular file of the folders (or the files) named on the command line,
// in name order. A crash, a sanitizer report or an abort of the harness fails
// the run; so does finding no seed at all (a wrong folder).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace {

bool readAll(const std::string &path, std::string *out)
{
    FILE *fp = fopen(path.c_str(), "rb");
    if (!fp)
        return false;
    char buf[65536];
    size_t n;
    out->clear();
    while ((n = fread(buf, 1, sizeof buf, fp)) > 0)
        out->append(buf, n);
    bool ok = !ferror(fp);
    fclose(fp);
    return ok;
}

void collect(const std::string &path, std::vector<std::string> *files)
{
    struct stat st;
    if (stat(path.c_str(), &st) != 0)
        return;
    if (S_ISREG(st.st_mode)) {
        files->push_back(path);
        return;
    }
    if (!S_ISDIR(st.st_mode))
        return;
    DIR *d = opendir(path.c_str());
    if (!d)
        return;
    std::vector<std::string> names;
    while (dirent *e = readdir(d))
        if (e->d_name[0] != '.')
            names.push_back(e->d_name);
    closedir(d);
    std::sort(names.begin(), names.end());
    for (const std::string &n : names) {
        std::string p = path + "/" + n;
        if (stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode))
            files->push_back(p);
    }
}

} // namespace

int main(int argc, char **argv)
{
    std::vector<std::string> files;
    for (int i = 1; i < argc; i++)
        collect(argv[i], &files);
    if (files.empty()) {
        fprintf(stderr, "fuzz_replay: no seeds found\n");
        return 1;
    }
    std::string data;
    size_t bytes = 0;
    for (const std::string &f : files) {
        if (!readAll(f, &data)) {
            fprintf(stderr, "fuzz_replay: cannot read %s\n", f.c_str());
            return 1;
        }
        fprintf(stderr, "%s\n", f.c_str());  // the seed at hand when a run dies
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(data.data()), data.size());
        bytes += data.size();
    }
    printf("fuzz_replay: %zu seeds, %zu bytes\n", files.size(), bytes);
    return 0;
}
