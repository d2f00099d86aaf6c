/*
 * Cuts a list of section sizes into bands that each fit one printed page. Both cutters walk
 * forward with a running sum: a section that would overflow closes the current band and is tested
 * again as the first of the next, and one that alone fills or exceeds the page gets a band to
 * itself. A given selection decides which cutter runs.
 */
#include "io/printlayout.h"

namespace PrintLayout {

namespace {

// With sizes 40, 50, 30 and 100 available, the third section makes 120, so band 0 to 2 closes with
// extent 90 and band 2 to 3 follows with extent 30.
std::vector<PrintBand> contiguousBands(const std::vector<int> &sizes, int available, int start)
{
    std::vector<PrintBand> result;
    const int n = int(sizes.size());
    PrintBand band;
    band.first = start;
    int sum = 0;
    for (int i = start; i < n;) {
        const int k = sum + sizes[size_t(i)];
        // The sum is 0 at a band's first section, so k is that section's own size; a size equal to
        // the page counts as oversized too.
        if (i == band.first && k >= available) {
            result.push_back({ i, i + 1, available, {}, true });
            band = PrintBand();
            band.first = i + 1;
            sum = 0;
            ++i;
        } else if (k <= available) {
            sum = k;
            if (i == n - 1)
                result.push_back({ band.first, n, k, {}, false });
            ++i;
        } else {
            // Row i opens the next band.
            result.push_back({ band.first, i, sum, {}, false });
            band = PrintBand();
            band.first = i;
            sum = 0;
        }
    }
    return result;
}

std::vector<PrintBand> listedBands(const std::vector<int> &sizes, int available, int start,
                                   const std::vector<int> &selected)
{
    std::vector<int> listed;
    listed.reserve(selected.size());
    for (const int index : selected) {
        if (index >= start && index < int(sizes.size()))
            listed.push_back(index);
    }

    std::vector<PrintBand> result;
    PrintBand band;
    int sum = 0;
    for (size_t i = 0; i < listed.size();) {
        const int r = listed[i];
        const int k = sum + sizes[size_t(r)];
        // Closing a band leaves i alone, so the same section is measured again against an empty
        // band.
        if (!band.indices.empty() && k > available) {
            result.push_back(std::move(band));
            band = PrintBand();
            sum = 0;
        } else if (band.indices.empty() && k >= available) {
            result.push_back({ 0, 0, available, { r }, true });
            ++i;
        } else {
            sum = k;
            band.indices.push_back(r);
            band.extent = sum;
            if (i == listed.size() - 1)
                result.push_back(std::move(band));
            ++i;
        }
    }
    return result;
}

} // namespace

std::vector<PrintBand> bands(const std::vector<int> &sizes, int available, int start,
                             const std::optional<std::vector<int>> &selected)
{
    if (start < 0)
        start = 0;
    return selected ? listedBands(sizes, available, start, *selected)
                    : contiguousBands(sizes, available, start);
}

} // namespace PrintLayout
